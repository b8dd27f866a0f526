#include "core/ruler/units.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

TEST(Units, ZoomFactorIsThePercentageRoundedToAFloat) {
    struct Case { int32_t percent; float want; };
    for (const Case& c : {Case{100, 1.0f}, Case{75, 0.75f}, Case{33, 0.330000013f}, Case{1, 0.00999999978f},
                          Case{1000, 10.0f}, Case{0, 0.0f}, Case{-50, -0.5f},
                          Case{INT32_MAX, 21474836.0f}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(zoomFactor(c.percent), c.want);
    }
}

TEST(Units, TheFirstCheckedZoomInMenuOrderIsTheOneInForce) {
    struct Case { ZoomChecks checks; std::optional<ZoomItem> want; };
    for (const Case& c : {Case{ZoomChecks{}, std::nullopt}, Case{ZoomChecks::only(ZoomItem::N50), ZoomItem::N50},
                          Case{ZoomChecks{false, true, false, false, true}, ZoomItem::N75},
                          Case{ZoomChecks::only(ZoomItem::Custom), ZoomItem::Custom}}) {
        EXPECT_EQ(c.checks.first(), c.want);
    }
    EXPECT_EQ(zoomPercent(ZoomItem::N25, 33), 25);
    EXPECT_EQ(zoomPercent(ZoomItem::Custom, 33), 33);
}

}  // namespace
}  // namespace zentrel
