#pragma once
// Where the instance counter and the settings files live: beside a portable
// program, or in the user's configuration folder for an installed one.

#include <filesystem>
#include <string>

namespace zentrel {

struct SettingsPlaceInput {
    std::filesystem::path executable;  // the running program file
    bool installed = false;            // it runs from an install (see runsFromInstalledLayout)
    bool exeFolderWritable = false;    // the running user may create files beside it
    std::string xdgConfigHome;         // $XDG_CONFIG_HOME, empty when unset
    std::string home;                  // $HOME, empty when unset
};

struct SettingsPlace {
    std::filesystem::path folder;
    bool userConfig = false;  // the user's configuration folder, created when missing
    bool operator==(const SettingsPlace&) const = default;
};

// A program that is not installed keeps its files beside itself while that
// folder can be written: a copy on a stick carries its settings along. An
// installed program, or one whose folder is read-only, uses
// $XDG_CONFIG_HOME/zentrel (~/.config/zentrel by default). Without a usable
// configuration folder (no absolute $XDG_CONFIG_HOME or $HOME) the files stay
// beside the program, where writing them fails and says so.
[[nodiscard]] SettingsPlace settingsPlace(const SettingsPlaceInput& in);

// Whether the running user may create files in `folder`, as the kernel decides
// it for this process (root may write where the modes say no).
[[nodiscard]] bool isWritableFolder(const std::filesystem::path& folder);

}  // namespace zentrel
