#pragma once
// The program's command line: what a user may ask for, and the place a ruler
// started from "Nouvelle règle..." is given by the ruler that started it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/geometry.h"

namespace zentrel {

struct CommandLine {
    bool help = false;     // --help: print the usage and end
    bool version = false;  // --version: print "Zentrel 1.5" and end
    // --at=X,Y: where a ruler without a settings file of its own opens (screen pixels).
    std::optional<Point> at;
    // Not empty: the command line could not be read; says what was wrong.
    std::string error;
    bool operator==(const CommandLine&) const = default;
};

// The arguments after the program's name.
[[nodiscard]] CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// The "--at=X,Y" argument that places a new ruler at a screen point.
[[nodiscard]] std::string atArgument(Point point);

// The usage text, ending with a line feed.
[[nodiscard]] std::string usageText(std::string_view programName);

// "Zentrel 1.5"
[[nodiscard]] std::string versionText();

}  // namespace zentrel
