#pragma once
// The window's layout: where the buttons, the size grip and the tick strip sit
// for each orientation, and what turning the ruler through a right angle changes.
//
// The orientation flag is 0 for a horizontal ruler (scale along the bottom edge)
// and anything else for a vertical one (scale along the right edge).
// All coordinates are pixels in the window's client area unless said otherwise;
// each layout takes the window's scale, the design itself (100 %) by default.
// Sums of coordinates wrap at 32 bits, so hostile bounds give defined results.

#include <cstdint>

#include "core/geometry.h"
#include "core/ruler/window_scale.h"

namespace zentrel {

[[nodiscard]] constexpr bool isHorizontal(int32_t orientationFlag) { return orientationFlag == 0; }

// LimitTrackSize: the smallest window the user can drag out, 300×51 lying down
// and 51×300 standing up, so the buttons and a useful stretch of scale stay visible.
[[nodiscard]] Size minimumTrackSize(int32_t orientationFlag, WindowScale scale = {});

// The current bounds of the buttons ArrangeButtons lines up; only the
// orientation button's position matters, the others keep their sizes.
struct ButtonBounds {
    Rect orientation;  // SpBnHorzVert, the one the row or column starts from
    Rect calculator;
    Rect menu;
    Rect exit;
};

// Which of the two header images shows: the wide one (ImagHead) or the tall one (ImagVertHead).
enum class HeadImage { Horizontal, Vertical };

struct ButtonArrangement {
    Rect calculator;
    Rect menu;
    Rect exit;
    Rect positionLabel;  // LablPos, the pointer's position readout
    HeadImage visibleHead = HeadImage::Horizontal;
    bool operator==(const ButtonArrangement&) const = default;
};

// The position label's size in each orientation; the vertical one stacks its text.
inline constexpr Size kHorizontalLabelSize{64, 15};
inline constexpr Size kVerticalLabelSize{25, 23};

// ArrangeButtons: calculator, menu and exit follow the orientation button one
// pixel apart, in a row when horizontal and in a column when vertical, and the
// position label comes after them.
[[nodiscard]] ButtonArrangement arrangeButtons(int32_t orientationFlag, const ButtonBounds& buttons,
                                               WindowScale scale = {});

// Which window edges the size grip keeps its distance to while the window is resized.
enum class GripAnchor { TopRight, BottomLeft };

struct GripPlacement {
    Rect bounds;
    GripAnchor anchor = GripAnchor::TopRight;
    bool operator==(const GripPlacement&) const = default;
};

// PlaceSizeGrip: the grip sits 3 pixels in from the far end of the ruler, level
// with the orientation button (horizontal) or under it (vertical). A window too
// small for it puts it at negative coordinates.
[[nodiscard]] GripPlacement placeSizeGrip(int32_t orientationFlag, Size window, const Rect& orientationButton,
                                          Size grip, WindowScale scale = {});

// Where an anchored grip goes when the window changes from oldWindow to newWindow:
// anchored right it moves with the width, anchored bottom with the height.
[[nodiscard]] Rect followAnchor(GripAnchor anchor, Size oldWindow, Size newWindow, const Rect& grip);

// The tick strip's depth across the ruler, pixels.
inline constexpr int32_t kTickStripThickness = 27;

// The tick strip spans the whole length of the ruler along its bottom edge
// (horizontal) or its right edge (vertical).
[[nodiscard]] Rect tickStripBounds(int32_t orientationFlag, Size client, WindowScale scale = {});

struct Rotation {
    int32_t orientationFlag = 0;
    Rect window;  // screen coordinates
    bool operator==(const Rotation&) const = default;
};

// SpBnHorzVertClick: the ruler turns about its top-left corner; width and height
// swap and the flag becomes 1 from 0 and 0 from anything else.
[[nodiscard]] Rotation rotate(int32_t orientationFlag, const Rect& window);

// Cursor numbers of the tick strip: a vertical double bar to read a horizontal
// scale, a horizontal one to read a vertical scale.
inline constexpr int32_t kVertCursor = 5;
inline constexpr int32_t kHorzCursor = 6;

// The grip's cursor follows the one direction the grip resizes.
enum class GripCursor { SizeWE, SizeNS };

// The window edge the tick strip is aligned to.
enum class StripEdge { Bottom, Right };

// What start-up and rotation set according to the orientation.
struct OrientationProps {
    int32_t stripCursor = kVertCursor;
    GripCursor gripCursor = GripCursor::SizeWE;
    StripEdge stripEdge = StripEdge::Bottom;
    bool horizontalBannerVisible = true;   // Animated1
    bool verticalBannerVisible = false;    // Animated2
    bool operator==(const OrientationProps&) const = default;
};

[[nodiscard]] OrientationProps orientationProps(int32_t orientationFlag);

}  // namespace zentrel
