#pragma once
// A desktop of our own in a scratch folder: user and system config folders, user
// and system data folders, and the files a test writes into them.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/temp_dir.h"
#include "core/web/xdg_base_dirs.h"

namespace zentrel::test {

class XdgFixture : public testing::Test {
protected:
    TempDir dir;

    // config/ is the user's config folder, etc/ the system's; data/ the user's data folder, share/ the system's.
    [[nodiscard]] XdgBaseDirs dirs() const {
        XdgBaseDirs d;
        d.configHome = dir / "config";
        d.configDirs = {dir / "etc"};
        d.dataHome = dir / "data";
        d.dataDirs = {dir / "share"};
        return d;
    }

    void write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // A desktop entry that runs `exec`, in `dataFolder` ("data" or "share").
    void installApp(const std::string& dataFolder, const std::string& fileName, const std::string& exec,
                    const std::string& extra = "") const {
        write(dataFolder + "/applications/" + fileName,
              "[Desktop Entry]\nType=Application\nName=" + fileName + "\nExec=" + exec + "\n" + extra);
    }

    // A mimeapps.list (or defaults.list, or cache) with one group naming applications for text/html.
    void associate(const std::string& file, const std::string& group, const std::string& ids) const {
        write(file, "[" + group + "]\ntext/html=" + ids + "\n");
    }
};

}  // namespace zentrel::test
