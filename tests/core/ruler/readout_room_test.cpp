#include "core/ruler/readout_room.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

// The default ruler's parts, lying and standing, at the design scale.
ReadoutRoom lying(int width = 477) {
    return {0, {71, 6, 64, 15}, {141, 6, 112, 12}, {width - 18, 4, 15, 15}, {0, 24, width, 27}, {}};
}
ReadoutRoom standing() { return {1, {4, 67, 25, 23}, {5, 110, 12, 112}, {5, 459, 15, 15}, {24, 0, 27, 477}, {}}; }

TEST(ReadoutRoom, AReadingWiderThanItsLabelTakesTheRoomBesideIt) {
    struct Case { const char* name; ReadoutRoom room; Size text; ReadoutPlace want; };
    const Case cases[] = {
        {"fits as designed", lying(), {55, 11}, {{71, 6, 64, 15}, Rect{141, 6, 112, 12}, false, true}},
        {"wider: the banner moves along", lying(), {84, 11}, {{71, 6, 86, 15}, Rect{163, 6, 112, 12}, false, true}},
        {"no room for the banner at the shortest ruler", lying(300), {100, 11}, {{71, 6, 102, 15}, std::nullopt, false, true}},
        {"wider than all the room: a smaller font", lying(300), {300, 11}, {{71, 6, 209, 15}, std::nullopt, false, false}},
        {"standing, fits", standing(), {20, 22}, {{4, 67, 25, 23}, Rect{5, 110, 12, 112}, false, true}},
        {"standing, over the strip's numbers", standing(), {34, 22}, {{4, 67, 36, 23}, Rect{5, 110, 12, 112}, true, true}},
        {"standing, short of the ticks", standing(), {60, 22}, {{4, 67, 36, 23}, Rect{5, 110, 12, 112}, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeReadout(c.room, c.text), c.want);
    }
    // At twice the size, the same reading at twice the size takes the same room.
    ReadoutRoom big = lying(954);
    big.label = {142, 12, 128, 30};
    big.banner = {282, 12, 224, 24};
    big.grip = {918, 8, 30, 30};
    big.look = {200};
    EXPECT_EQ(placeReadout(big, {168, 22}).label, (Rect{142, 12, 172, 30}));
}

}  // namespace
}  // namespace zentrel
