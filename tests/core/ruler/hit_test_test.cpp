#include "core/ruler/hit_test.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>

#include "core/ruler/design_table.h"
#include "core/ruler/layout.h"

namespace zentrel {

void PrintTo(HitCode code, std::ostream* os) {
    switch (code) {
        case HitCode::Client: *os << "Client"; return;
        case HitCode::Caption: *os << "Caption"; return;
        case HitCode::Right: *os << "Right"; return;
        case HitCode::Bottom: *os << "Bottom"; return;
    }
    *os << "HitCode(" << static_cast<int>(code) << ")";
}

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct RulerLayout {
    int32_t flag = 0;
    std::array<ControlBounds, kComponentDesigns.size()> controls;
    [[nodiscard]] ControlBounds& operator[](Component c) { return controls[static_cast<std::size_t>(c)]; }
    [[nodiscard]] const ControlBounds& operator[](Component c) const { return controls[static_cast<std::size_t>(c)]; }
    [[nodiscard]] const Rect& grip() const { return (*this)[Component::SpBnSize].bounds; }
};

constexpr Size kHorizontalWindow{477, 51};
constexpr Size kVerticalWindow{51, 477};

// The designed window laid out for the flag's orientation the way start-up does it:
// buttons arranged, grip placed, strip aligned, banners and heads shown or hidden.
RulerLayout designLayout(int32_t flag, Size window) {
    RulerLayout layout;
    layout.flag = flag;
    for (std::size_t i = 0; i < kComponentDesigns.size(); ++i) {
        layout.controls[i] = {kComponentDesigns[i].visible, kComponentDesigns[i].bounds};
    }
    const Rect orientation = designOf(Component::SpBnHorzVert).bounds;
    const ButtonArrangement buttons =
        arrangeButtons(flag, {orientation, designOf(Component::ImagCalculator).bounds,
                              designOf(Component::ImagMenu).bounds, designOf(Component::ImagExit).bounds});
    const OrientationProps props = orientationProps(flag);
    layout[Component::ImagVertHead].visible = buttons.visibleHead == HeadImage::Vertical;
    layout[Component::ImagHead].visible = buttons.visibleHead == HeadImage::Horizontal;
    layout[Component::LablPos].bounds = buttons.positionLabel;
    layout[Component::SpBnSize].bounds =
        placeSizeGrip(flag, window, orientation, designOf(Component::SpBnSize).bounds.size()).bounds;
    layout[Component::PnBxTicks].bounds = tickStripBounds(flag, window);
    layout[Component::ImagCalculator].bounds = buttons.calculator;
    layout[Component::Animated1].visible = props.horizontalBannerVisible;
    layout[Component::ImagMenu].bounds = buttons.menu;
    layout[Component::ImagExit].bounds = buttons.exit;
    layout[Component::Animated2].visible = props.verticalBannerVisible;
    return layout;
}

RulerLayout horizontalLayout() { return designLayout(0, kHorizontalWindow); }
RulerLayout verticalLayout(int32_t flag = 1) { return designLayout(flag, kVerticalWindow); }

// The hit code for a point given in window coordinates, the window being at origin on screen.
HitCode hitAt(const RulerLayout& layout, Point inWindow, bool held = true, Point origin = {100, 200}) {
    const Point screen{origin.x + inWindow.x, origin.y + inWindow.y};
    return nonClientHitTest(screen, origin, layout.controls, layout.grip(), layout.flag, held);
}

TEST(DesignLayout, MatchesTheArrangedPositions) {
    const RulerLayout h = horizontalLayout();
    EXPECT_EQ(h.grip(), (Rect{459, 4, 15, 15}));
    EXPECT_EQ(h[Component::PnBxTicks].bounds, (Rect{0, 24, 477, 27}));
    EXPECT_EQ(h[Component::LablPos].bounds, (Rect{71, 6, 64, 15}));
    const RulerLayout v = verticalLayout();
    EXPECT_EQ(v.grip(), (Rect{5, 459, 15, 15}));
    EXPECT_EQ(v[Component::PnBxTicks].bounds, (Rect{24, 0, 27, 477}));
    EXPECT_EQ(v[Component::LablPos].bounds, (Rect{4, 67, 25, 23}));
}

struct PointCase {
    const char* name;
    RulerLayout layout;
    Point at;  // window coordinates
    HitCode held;
};

const PointCase kPointCases[] = {
    // The grip resizes along the ruler; only flag 1 means the bottom edge.
    {"grip, horizontal", horizontalLayout(), {460, 5}, HitCode::Right},
    {"grip top-left corner", horizontalLayout(), {459, 4}, HitCode::Right},
    {"grip last pixel", horizontalLayout(), {473, 18}, HitCode::Right},
    {"grip, vertical", verticalLayout(1), {6, 460}, HitCode::Bottom},
    {"grip, flag 2", verticalLayout(2), {6, 460}, HitCode::Right},
    {"grip, flag -1", verticalLayout(-1), {6, 460}, HitCode::Right},
    // Controls take the press.
    {"strip, horizontal", horizontalLayout(), {300, 30}, HitCode::Client},
    {"strip, vertical", verticalLayout(), {30, 300}, HitCode::Client},
    {"orientation button", horizontalLayout(), {6, 5}, HitCode::Client},
    {"exit button, horizontal", horizontalLayout(), {53, 5}, HitCode::Client},
    {"exit button, vertical", verticalLayout(), {6, 53}, HitCode::Client},
    {"label, horizontal", horizontalLayout(), {80, 10}, HitCode::Client},
    {"label, vertical", verticalLayout(), {5, 70}, HitCode::Client},
    {"wide head", horizontalLayout(), {200, 3}, HitCode::Client},
    {"tall head", verticalLayout(), {20, 200}, HitCode::Client},
    {"wide banner", horizontalLayout(), {150, 10}, HitCode::Client},
    {"tall banner", verticalLayout(), {10, 150}, HitCode::Client},
    // Bare background moves the window, hidden controls or not.
    {"under the hidden back image", horizontalLayout(), {300, 10}, HitCode::Caption},
    {"under the hidden tall head", horizontalLayout(), {3, 22}, HitCode::Caption},
    {"under the hidden wide banner", verticalLayout(), {150, 10}, HitCode::Caption},
    {"uncovered, horizontal", horizontalLayout(), {420, 10}, HitCode::Caption},
    {"uncovered, vertical", verticalLayout(), {10, 240}, HitCode::Caption},
    {"left of the window", horizontalLayout(), {-1, 30}, HitCode::Caption},
    // The right column and bottom row of a control are outside it.
    {"head's last column", horizontalLayout(), {257, 10}, HitCode::Client},
    {"head's right edge", horizontalLayout(), {258, 10}, HitCode::Caption},
    {"head's last row", horizontalLayout(), {200, 21}, HitCode::Client},
    {"head's bottom edge", horizontalLayout(), {200, 22}, HitCode::Caption},
    {"grip's right edge", horizontalLayout(), {474, 5}, HitCode::Caption},
    {"grip's bottom edge", horizontalLayout(), {460, 19}, HitCode::Caption},
    {"vertical grip's right edge", verticalLayout(), {20, 460}, HitCode::Caption},
    {"vertical grip's bottom edge", verticalLayout(), {6, 474}, HitCode::Caption},
    {"strip's first row", horizontalLayout(), {300, 24}, HitCode::Client},
    {"above the strip", horizontalLayout(), {300, 23}, HitCode::Caption},
    {"left of the vertical strip", verticalLayout(), {23, 300}, HitCode::Caption},
};

TEST(NonClientHitTest, HeldLeftButtonDragsResizesOrPresses) {
    // On screen and far up-left of it, where screen coordinates are negative.
    for (const Point origin : {Point{100, 200}, Point{-500, -100}}) {
        for (const PointCase& c : kPointCases) {
            SCOPED_TRACE(testing::Message() << c.name << " at (" << c.at.x << "," << c.at.y << "), window at ("
                                            << origin.x << "," << origin.y << ")");
            EXPECT_EQ(hitAt(c.layout, c.at, true, origin), c.held);
        }
    }
}

TEST(NonClientHitTest, ReleasedLeftButtonIsAlwaysClient) {
    for (const PointCase& c : kPointCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hitAt(c.layout, c.at, false), HitCode::Client);
    }
}

TEST(NonClientHitTest, GripCountsOnlyWhereAVisibleControlIs) {
    // A narrow ruler puts the grip over the wide head, which comes first in
    // stacking order; the grip's bounds still decide.
    const RulerLayout narrow = designLayout(0, {200, 51});
    ASSERT_EQ(narrow.grip(), (Rect{182, 4, 15, 15}));
    EXPECT_EQ(hitAt(narrow, {183, 5}), HitCode::Right);

    // A hidden grip leaves bare background behind.
    RulerLayout hiddenGrip = horizontalLayout();
    hiddenGrip[Component::SpBnSize].visible = false;
    EXPECT_EQ(hitAt(hiddenGrip, {460, 5}), HitCode::Caption);

    // No controls at all: nothing to press or resize.
    EXPECT_EQ(nonClientHitTest({105, 205}, {100, 200}, {}, {0, 0, 50, 50}, 0, true), HitCode::Caption);
}

TEST(NonClientHitTest, HostileCoordinatesDoNotWrap) {
    const ControlBounds everything[] = {{true, {0, 0, kMax, kMax}}};
    const Rect noGrip{};
    // The pointer lies 2^32 - 1 pixels left of the window, not 1 pixel right of it.
    EXPECT_EQ(nonClientHitTest({kMin, 5}, {kMax, 0}, everything, noGrip, 0, true), HitCode::Caption);
    EXPECT_EQ(nonClientHitTest({kMax, 5}, {kMin, 0}, everything, noGrip, 0, true), HitCode::Caption);
    EXPECT_EQ(nonClientHitTest({5, kMin}, {0, kMax}, everything, noGrip, 0, true), HitCode::Caption);

    // A control reaching past the 32-bit range still covers its far pixels.
    const Rect farOut{kMax - 5, kMax - 5, kMax, kMax};
    const ControlBounds farControl[] = {{true, farOut}};
    EXPECT_EQ(nonClientHitTest({kMax - 1, kMax - 1}, {0, 0}, farControl, noGrip, 0, true), HitCode::Client);
    EXPECT_EQ(nonClientHitTest({kMax - 1, kMax - 1}, {0, 0}, farControl, farOut, 1, true), HitCode::Bottom);

    // Negative extents contain nothing.
    const ControlBounds inverted[] = {{true, {10, 10, -5, -5}}, {true, {kMin, kMin, kMin, kMin}}};
    for (const Point p : {Point{10, 10}, Point{7, 7}, Point{kMin, kMin}, Point{kMax, kMax}}) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << "," << p.y << ")");
        EXPECT_EQ(nonClientHitTest(p, {0, 0}, inverted, {kMin, kMin, kMin, kMin}, 0, true), HitCode::Caption);
    }
}

}  // namespace
}  // namespace zentrel
