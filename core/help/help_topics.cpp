#include "core/help/help_topics.h"

#include <system_error>

#include "core/app/install_layout.h"

namespace zentrel {

std::filesystem::path resolveHelpFile(const std::filesystem::path& executable,
                                      std::string_view helpFile) {
    if (helpFile.empty()) return {};
    std::filesystem::path name{helpFile};
    if (!name.has_extension()) name += ".html";
    if (name.has_parent_path()) return name;
    // Beside the program first: the build folder and a portable copy carry their own.
    const std::filesystem::path beside = executable.parent_path() / name;
    const std::filesystem::path installed = installedDataFolder(executable) / name;
    std::error_code error;
    if (!std::filesystem::exists(beside, error) && std::filesystem::is_regular_file(installed, error)) return installed;
    return beside;
}

std::optional<std::string> topicAnchor(HelpCommand command, int data) {
    switch (command) {
        case HelpCommand::Contents:
            return std::string{kContentsAnchor};
        case HelpCommand::Context:
            if (data <= 0) return std::string{kContentsAnchor};
            return "topic-" + std::to_string(data);
    }
    return std::nullopt;
}

}  // namespace zentrel
