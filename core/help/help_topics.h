#pragma once
// Help requests without the viewer: where the help file lies and which topic
// of it a help command opens.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

// Help commands, with the meaning of their data argument.
constexpr int kHelpContext = 1;   // data: the context number of the topic to open
constexpr int kHelpContents = 3;  // data: ignored

// The anchor of the contents page; topic n has the anchor "topic-n".
constexpr std::string_view kContentsAnchor = "contents";

// The help file for the help file name `helpFile`. A name without a folder is
// looked for in the executable's folder, a name with a folder is kept as given;
// a name without an extension gets ".html". An empty name gives an empty path.
//   ("/opt/z/zentrel", "zentrel") -> "/opt/z/zentrel.html"
[[nodiscard]] std::filesystem::path resolveHelpFile(const std::filesystem::path& executable,
                                                    std::string_view helpFile);

// The anchor a command opens: "contents" for kHelpContents, "topic-<data>" for
// kHelpContext with a positive context number, and the contents for a context
// number that cannot name a topic (zero or less). nullopt: not a help command.
[[nodiscard]] std::optional<std::string> topicAnchor(int command, int data);

}  // namespace zentrel
