#include "core/app/command_line.h"

#include <charconv>

namespace zentrel {
namespace {

constexpr std::string_view kAtOption = "--at=";

std::optional<int32_t> parseCoordinate(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<Point> parsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseCoordinate(text.substr(0, comma));
    const auto y = parseCoordinate(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

CommandLine refused(std::string error) {
    CommandLine line;
    line.error = std::move(error);
    return line;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument.substr(0, kAtOption.size()) == kAtOption) {
            line.at = parsePoint(argument.substr(kAtOption.size()));
            if (!line.at) return refused("invalid position: " + std::string(argument));
        } else {
            return refused("unknown option: " + std::string(argument));
        }
    }
    return line;
}

std::string atArgument(Point point) {
    return std::string(kAtOption) + std::to_string(point.x) + "," + std::to_string(point.y);
}

std::string usageText(std::string_view programName) {
    const std::string name(programName);
    return "Usage: " + name + " [--help] [--version]\n"
           "Zentrel, an on-screen ruler. Every ruler is a process of its own and keeps its\n"
           "settings in Ruler<n>.ini.\n"
           "\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n";
}

std::string versionText() { return "Zentrel 1.5"; }

}  // namespace zentrel
