#include "core/help/help_topics.h"

namespace zentrel {

std::filesystem::path resolveHelpFile(const std::filesystem::path& executable,
                                      std::string_view helpFile) {
    if (helpFile.empty()) return {};
    std::filesystem::path file{helpFile};
    if (!file.has_parent_path()) file = executable.parent_path() / file;
    if (!file.has_extension()) file += ".html";
    return file;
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
