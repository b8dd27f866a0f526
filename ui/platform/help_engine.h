#pragma once
// Routes the ruler's help commands to one help window over the help file.

#include <filesystem>
#include <memory>
#include <string>

#include "core/help/help_topics.h"
#include "ui/platform/help_viewer.h"

namespace zentrel {

// The application's help: one help file, shown in a single viewer window that
// is created on the first command and brought back to the front afterwards.
class HelpEngine {
public:
    // `executable`: the program's own file; `helpFile`: the help file name as
    // resolveHelpFile() understands it, e.g. "zentrel".
    HelpEngine(std::filesystem::path executable, std::string helpFile);
    ~HelpEngine();
    HelpEngine(const HelpEngine&) = delete;
    HelpEngine& operator=(const HelpEngine&) = delete;

    // Runs a help command (Context with a context number, Contents).
    // False for an unknown command, which shows nothing, and when the help
    // file cannot be read, which the viewer explains in its own window.
    bool command(HelpCommand command, int data);

    [[nodiscard]] const std::filesystem::path& helpFile() const { return m_helpFile; }

    // The viewer window; null until the first command shows it.
    [[nodiscard]] HelpViewer* viewer() const { return m_viewer.get(); }

private:
    std::filesystem::path m_helpFile;
    std::unique_ptr<HelpViewer> m_viewer;
};

}  // namespace zentrel
