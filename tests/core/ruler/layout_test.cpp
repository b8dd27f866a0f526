#include "core/ruler/layout.h"

#include "core/ruler/design_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace zentrel {

// Readable failures for the value types.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << " " << r.width << "x" << r.height << ")";
}
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The controls' bounds as the window is designed.
constexpr Rect kDesignOrientation = designOf(Component::SpBnHorzVert).bounds;
constexpr ButtonBounds kDesignButtons{kDesignOrientation, designOf(Component::ImagCalculator).bounds,
                                      designOf(Component::ImagMenu).bounds, designOf(Component::ImagExit).bounds};
constexpr Size kGrip = designOf(Component::SpBnSize).bounds.size();

TEST(MinimumTrackSize, LongSideFollowsTheOrientation) {
    const struct {
        int32_t flag;
        Size expected;
    } cases[] = {
        {0, {300, 51}}, {1, {51, 300}}, {2, {51, 300}}, {-1, {51, 300}}, {kMin, {51, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(minimumTrackSize(c.flag), c.expected);
    }
}

TEST(ArrangeButtons, LinesButtonsUpAfterTheOrientationButton) {
    const struct {
        const char* name;
        int32_t flag;
        ButtonBounds buttons;
        ButtonArrangement expected;
    } cases[] = {
        {"design, horizontal", 0, kDesignButtons,
         {{20, 4, 15, 15}, {36, 4, 15, 15}, {52, 4, 15, 15}, {71, 6, 64, 15}, HeadImage::Horizontal}},
        {"design, vertical", 1, kDesignButtons,
         {{5, 20, 15, 15}, {5, 36, 15, 15}, {5, 52, 15, 15}, {4, 67, 25, 23}, HeadImage::Vertical}},
        {"any nonzero flag is vertical", -1, kDesignButtons,
         {{5, 20, 15, 15}, {5, 36, 15, 15}, {5, 52, 15, 15}, {4, 67, 25, 23}, HeadImage::Vertical}},
        // Unequal sizes show each step chains on the previous button's new position and own size,
        // and that the buttons' old positions do not matter.
        {"mixed sizes, horizontal", 0,
         {{10, 8, 20, 18}, {300, 300, 16, 17}, {-40, 7, 12, 13}, {0, 0, 14, 11}},
         {{31, 8, 16, 17}, {48, 8, 12, 13}, {61, 8, 14, 11}, {79, 10, 64, 15}, HeadImage::Horizontal}},
        {"mixed sizes, vertical", 2,
         {{10, 8, 20, 18}, {300, 300, 16, 17}, {-40, 7, 12, 13}, {0, 0, 14, 11}},
         {{10, 27, 16, 17}, {10, 45, 12, 13}, {10, 59, 14, 11}, {4, 70, 25, 23}, HeadImage::Vertical}},
        // Hostile bounds wrap at 32 bits rather than overflowing.
        {"wraps, horizontal", 0,
         {{kMax, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},
         {{kMin, 0, 1, 1}, {kMin + 2, 0, 1, 1}, {kMin + 4, 0, 1, 1}, {kMin + 9, 2, 64, 15},
          HeadImage::Horizontal}},
        {"wraps, vertical", 1,
         {{0, kMax, 0, kMax}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},
         {{0, -1, 1, 1}, {0, 1, 1, 1}, {0, 3, 1, 1}, {4, 4, 25, 23}, HeadImage::Vertical}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ButtonArrangement got = arrangeButtons(c.flag, c.buttons);
        EXPECT_EQ(got.calculator, c.expected.calculator);
        EXPECT_EQ(got.menu, c.expected.menu);
        EXPECT_EQ(got.exit, c.expected.exit);
        EXPECT_EQ(got.positionLabel, c.expected.positionLabel);
        EXPECT_EQ(got.visibleHead, c.expected.visibleHead);
    }
}

TEST(PlaceSizeGrip, SitsThreePixelsFromTheFarEnd) {
    const struct {
        const char* name;
        int32_t flag;
        Size window;
        Size grip;
        GripPlacement expected;
    } cases[] = {
        {"horizontal", 0, {477, 51}, kGrip, {{459, 4, 15, 15}, GripAnchor::TopRight}},
        {"vertical", 1, {51, 477}, kGrip, {{5, 459, 15, 15}, GripAnchor::BottomLeft}},
        {"flag 2 is vertical", 2, {51, 477}, kGrip, {{5, 459, 15, 15}, GripAnchor::BottomLeft}},
        {"other grip size, horizontal", 0, {300, 51}, {9, 12}, {{288, 4, 9, 12}, GripAnchor::TopRight}},
        {"other grip size, vertical", 1, {51, 300}, {9, 12}, {{5, 285, 9, 12}, GripAnchor::BottomLeft}},
        {"narrow horizontal", 0, {10, 51}, kGrip, {{-8, 4, 15, 15}, GripAnchor::TopRight}},
        {"empty horizontal", 0, {0, 0}, kGrip, {{-18, 4, 15, 15}, GripAnchor::TopRight}},
        {"short vertical", 1, {51, 5}, kGrip, {{5, -13, 15, 15}, GripAnchor::BottomLeft}},
        {"hostile horizontal", 0, {kMin, 0}, kGrip, {{kMax - 17, 4, 15, 15}, GripAnchor::TopRight}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeSizeGrip(c.flag, c.window, kDesignOrientation, c.grip), c.expected);
    }
}

TEST(FollowAnchor, GripKeepsItsDistanceToTheAnchoredEdge) {
    const Rect horizontalGrip{459, 4, 15, 15};
    const Rect verticalGrip{5, 459, 15, 15};
    const struct {
        const char* name;
        GripAnchor anchor;
        Size from, to;
        Rect grip, expected;
    } cases[] = {
        {"widened by 100", GripAnchor::TopRight, {477, 51}, {577, 51}, horizontalGrip, {559, 4, 15, 15}},
        {"narrowed below the grip", GripAnchor::TopRight, {477, 51}, {10, 51}, horizontalGrip, {-8, 4, 15, 15}},
        {"right anchor ignores height", GripAnchor::TopRight, {477, 51}, {477, 90}, horizontalGrip, horizontalGrip},
        {"lengthened by 100", GripAnchor::BottomLeft, {51, 477}, {51, 577}, verticalGrip, {5, 559, 15, 15}},
        {"bottom anchor ignores width", GripAnchor::BottomLeft, {51, 477}, {90, 477}, verticalGrip, verticalGrip},
        {"hostile sizes wrap", GripAnchor::TopRight, {kMin, 0}, {kMax, 0}, {0, 0, 1, 1}, {-1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(followAnchor(c.anchor, c.from, c.to, c.grip), c.expected);
    }
}

TEST(FollowAnchor, AgreesWithPlacingTheGripAfresh) {
    for (const int32_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        const Size from = isHorizontal(flag) ? Size{477, 51} : Size{51, 477};
        const Size to = isHorizontal(flag) ? Size{1234, 51} : Size{51, 1234};
        const GripPlacement before = placeSizeGrip(flag, from, kDesignOrientation, kGrip);
        EXPECT_EQ(followAnchor(before.anchor, from, to, before.bounds),
                  placeSizeGrip(flag, to, kDesignOrientation, kGrip).bounds);
    }
}

TEST(TickStripBounds, SpansTheRulerAlongItsScaleEdge) {
    const struct {
        int32_t flag;
        Size client;
        Rect expected;
    } cases[] = {
        {0, {477, 51}, {0, 24, 477, 27}},
        {1, {51, 477}, {24, 0, 27, 477}},
        {-1, {51, 477}, {24, 0, 27, 477}},
        {0, {20, 10}, {0, -17, 20, 27}},
        {1, {kMin, 5}, {kMax - 26, 0, 27, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " client " << c.client.width << "x"
                                        << c.client.height);
        EXPECT_EQ(tickStripBounds(c.flag, c.client), c.expected);
    }
}

TEST(Rotate, TurnsTheRulerAboutItsTopLeftCorner) {
    const Rotation upright = rotate(0, {100, 200, 477, 51});
    EXPECT_EQ(upright, (Rotation{1, {100, 200, 51, 477}}));
    const Size tall = upright.window.size();
    EXPECT_EQ(placeSizeGrip(upright.orientationFlag, tall, kDesignOrientation, kGrip).bounds,
              (Rect{5, 459, 15, 15}));
    EXPECT_EQ(tickStripBounds(upright.orientationFlag, tall), (Rect{24, 0, 27, 477}));

    const Rotation back = rotate(upright.orientationFlag, upright.window);
    EXPECT_EQ(back, (Rotation{0, {100, 200, 477, 51}}));
    const Size wide = back.window.size();
    EXPECT_EQ(placeSizeGrip(back.orientationFlag, wide, kDesignOrientation, kGrip).bounds, (Rect{459, 4, 15, 15}));
    EXPECT_EQ(tickStripBounds(back.orientationFlag, wide), (Rect{0, 24, 477, 27}));
}

TEST(Rotate, TwiceIsTheIdentity) {
    const Rect windows[] = {{100, 200, 477, 51}, {0, 0, 300, 51}, {-500, -100, 51, 900}, {kMin, kMax, kMax, 0}};
    for (const int32_t flag : {0, 1}) {
        for (const Rect& window : windows) {
            SCOPED_TRACE(testing::Message() << "flag " << flag << " window " << testing::PrintToString(window));
            const Rotation once = rotate(flag, window);
            EXPECT_NE(once.orientationFlag, flag);
            EXPECT_EQ(rotate(once.orientationFlag, once.window), (Rotation{flag, window}));
        }
    }
}

TEST(Rotate, AnyNonzeroFlagTurnsBackToHorizontal) {
    for (const int32_t flag : {2, -1, kMax, kMin}) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(rotate(flag, {1, 2, 51, 477}), (Rotation{0, {1, 2, 477, 51}}));
    }
}

TEST(OrientationProps, FollowTheOrientation) {
    const OrientationProps horizontal{kVertCursor, GripCursor::SizeWE, StripEdge::Bottom, true, false};
    const OrientationProps vertical{kHorzCursor, GripCursor::SizeNS, StripEdge::Right, false, true};
    EXPECT_EQ(kVertCursor, 5);
    EXPECT_EQ(kHorzCursor, 6);
    const struct {
        int32_t flag;
        OrientationProps expected;
    } cases[] = {{0, horizontal}, {1, vertical}, {2, vertical}, {-1, vertical}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        const OrientationProps got = orientationProps(c.flag);
        EXPECT_EQ(got.stripCursor, c.expected.stripCursor);
        EXPECT_EQ(got.gripCursor, c.expected.gripCursor);
        EXPECT_EQ(got.stripEdge, c.expected.stripEdge);
        EXPECT_EQ(got.horizontalBannerVisible, c.expected.horizontalBannerVisible);
        EXPECT_EQ(got.verticalBannerVisible, c.expected.verticalBannerVisible);
    }
}

}  // namespace
}  // namespace zentrel
