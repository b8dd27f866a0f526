#include "core/ruler/window_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zentrel {
namespace {

TEST(WindowScale, TheNearestDrawnScaleNeverBelowTheDesign) {
    struct Case { double dpi; double factor; int32_t percent; };
    for (const Case& c : {Case{96, 1, 100}, Case{72, 1, 100}, Case{110, 1, 125}, Case{120, 1, 125}, Case{144, 1, 150},
                          Case{168, 1, 175}, Case{192, 1, 200}, Case{96, 2, 200}, Case{144, 2, 300}, Case{1000, 1, 400},
                          Case{0, 1, 100}, Case{96, -1, 100}, Case{std::nan(""), 1, 100}}) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi x " << c.factor);
        EXPECT_EQ(windowScaleFor(c.dpi, c.factor).percent, c.percent);
    }
    // Design lengths grow rounded half up; a length taken to another scale keeps its look.
    const WindowScale oneAndAHalf{150};
    EXPECT_EQ(oneAndAHalf.rect({5, 4, 14, 15}), (Rect{8, 6, 21, 23}));
    EXPECT_EQ(WindowScale{125}.px(27), 34);
    EXPECT_EQ(WindowScale{}.to(WindowScale{200}, 477), 954);
    EXPECT_EQ(WindowScale{200}.to(WindowScale{150}, 102), 77);
    EXPECT_EQ(WindowScale{200}.to(WindowScale{}, 955), 478);
}

}  // namespace
}  // namespace zentrel
