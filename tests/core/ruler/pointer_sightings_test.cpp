#include "core/ruler/pointer_sightings.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

TEST(PointerSightings, TheXServerWhileItKnowsThenTheDesktopElseNothing) {
    using P = std::optional<Point>;
    struct Case {
        const char* what;
        PointerSightings in;
        P want;
    };
    const Case cases[] = {
        {"over an X11 window, both know", {P{{100, 20}}, P{{96, 20}}}, P{{100, 20}}},  // the desktop's report is late
        {"over a native window, the desktop says", {std::nullopt, P{{1500, 900}}}, P{{1500, 900}}},
        {"X11 only (an X session, or no desktop answer)", {P{{5, 6}}, std::nullopt}, P{{5, 6}}},
        {"nobody knows", {std::nullopt, std::nullopt}, std::nullopt},
        {"the screen's corner is a place like any other", {std::nullopt, P{{0, 0}}}, P{{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pointerToShow(c.in), c.want);
    }
}

}  // namespace
}  // namespace zentrel
