#pragma once
// Help requests without the viewer: where the help file lies and which topic
// of it a help command opens.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

// Help commands, numbered as the help engine numbers them, with the meaning of their data.
enum class HelpCommand : int {
    Context = 1,   // data: the context number of the topic to open
    Contents = 3,  // data: ignored
};

// Context numbers of the help topics: the windows and the menu that carry one.
namespace HelpTopic {
inline constexpr int Ruler = 1000;       // the ruler window
inline constexpr int CustomUnit = 1001;  // the custom unit dialog
inline constexpr int Menu = 1004;        // the popup menu, all its items
inline constexpr int CustomZoom = 5000;  // the custom zoom dialog
inline constexpr int ScreenCalibration = 5010;  // the dialog that matches the monitor's inch to a real object
inline constexpr int MarksCalibration = 5020;  // the dialog of a unit calibrated between two marks
}  // namespace HelpTopic

// The anchor of the contents page; topic n has the anchor "topic-n".
constexpr std::string_view kContentsAnchor = "contents";

// The help file for the help file name `helpFile`. A name without a folder is
// looked for beside the executable, then in the data folder of an installed
// program (<prefix>/share/zentrel for <prefix>/bin/zentrel); when neither holds
// it, the path beside the executable is given, so that the viewer names it. A
// name with a folder is kept as given; a name without an extension gets
// ".html". An empty name gives an empty path.
//   ("/opt/z/zentrel", "zentrel") -> "/opt/z/zentrel.html"
//   ("/usr/bin/zentrel", "zentrel") -> "/usr/share/zentrel/zentrel.html" once installed
[[nodiscard]] std::filesystem::path resolveHelpFile(const std::filesystem::path& executable,
                                                    std::string_view helpFile);

// The anchor a command opens: "contents" for Contents, "topic-<data>" for
// Context with a positive context number, and the contents for a context
// number that cannot name a topic (zero or less). nullopt: not a help command.
[[nodiscard]] std::optional<std::string> topicAnchor(HelpCommand command, int data);

}  // namespace zentrel
