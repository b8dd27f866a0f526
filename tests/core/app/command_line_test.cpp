#include "core/app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace zentrel {
namespace {

CommandLine parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

CommandLine help() { CommandLine l; l.help = true; return l; }
CommandLine version() { CommandLine l; l.version = true; return l; }
CommandLine at(Point p) { CommandLine l; l.at = p; return l; }
CommandLine error(std::string e) { CommandLine l; l.error = std::move(e); return l; }

TEST(CommandLine, ReadsTheOptionsAndRefusesAnythingElse) {
    struct Case { std::vector<std::string_view> args; CommandLine want; };
    const Case cases[] = {
        {{}, {}},
        {{"--help"}, help()},
        {{"-h"}, help()},
        {{"--version"}, version()},
        {{"--at=20,-40"}, at({20, -40})},
        {{"--at=-2147483648,2147483647"}, at({INT32_MIN, INT32_MAX})},
        {{"--bogus"}, error("unknown option: --bogus")},
        {{"file.ini"}, error("unknown option: file.ini")},
        {{"--at=20"}, error("invalid position: --at=20")},
        {{"--at=20,x"}, error("invalid position: --at=20,x")},
        {{"--at=,5"}, error("invalid position: --at=,5")},
        {{"--at=1,2,3"}, error("invalid position: --at=1,2,3")},
        {{"--at=99999999999,0"}, error("invalid position: --at=99999999999,0")},
        {{"--version", "--nope"}, error("unknown option: --nope")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : std::string(c.args.back()));
        EXPECT_EQ(parse(c.args), c.want);
    }
}

TEST(CommandLine, APositionGoesOutAndComesBackTheSame) {
    for (const Point p : {Point{0, 0}, Point{20, 20}, Point{-1300, 5}}) {
        const std::string argument = atArgument(p);
        EXPECT_EQ(parse({argument}).at, p) << argument;
    }
}

TEST(CommandLine, VersionAndUsage) {
    EXPECT_EQ(versionText(), "Zentrel 1.5");
    const std::string usage = usageText("zentrel");
    EXPECT_EQ(usage.rfind("Usage: zentrel ", 0), 0u);
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace zentrel
