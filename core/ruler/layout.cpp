#include "core/ruler/layout.h"

namespace zentrel {

namespace {

// Window coordinates are 32-bit; out-of-range bounds wrap instead of overflowing.
int32_t wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

int32_t add(int32_t a, int32_t b) { return wrap(int64_t{a} + b); }
int32_t add(int32_t a, int32_t b, int32_t c) { return wrap(int64_t{a} + b + c); }

// Puts rect's top-left corner at (left, top), keeping its size.
Rect moved(const Rect& rect, int32_t left, int32_t top) { return {left, top, rect.width, rect.height}; }

}  // namespace

Size minimumTrackSize(int32_t orientationFlag) {
    return isHorizontal(orientationFlag) ? Size{300, 51} : Size{51, 300};
}

ButtonArrangement arrangeButtons(int32_t orientationFlag, const ButtonBounds& buttons) {
    const Rect& hv = buttons.orientation;
    ButtonArrangement result;
    if (isHorizontal(orientationFlag)) {
        result.calculator = moved(buttons.calculator, add(hv.left, hv.width, 1), hv.top);
        result.menu = moved(buttons.menu, add(result.calculator.left, result.calculator.width, 1), hv.top);
        result.exit = moved(buttons.exit, add(result.menu.left, result.menu.width, 1), hv.top);
        result.positionLabel = {add(result.exit.left, result.exit.width, 4), add(hv.top, 2),
                                kHorizontalLabelSize.width, kHorizontalLabelSize.height};
        result.visibleHead = HeadImage::Horizontal;
    } else {
        result.calculator = moved(buttons.calculator, hv.left, add(hv.top, hv.height, 1));
        result.menu = moved(buttons.menu, hv.left, add(result.calculator.top, result.calculator.height, 1));
        result.exit = moved(buttons.exit, hv.left, add(result.menu.top, result.menu.height, 1));
        // Flush under the exit button: the stacked label needs every pixel of the column.
        result.positionLabel = {4, add(result.exit.top, result.exit.height), kVerticalLabelSize.width,
                                kVerticalLabelSize.height};
        result.visibleHead = HeadImage::Vertical;
    }
    return result;
}

GripPlacement placeSizeGrip(int32_t orientationFlag, Size window, const Rect& orientationButton, Size grip) {
    constexpr int32_t kMargin = 3;
    if (isHorizontal(orientationFlag)) {
        const int32_t left = wrap(int64_t{window.width} - grip.width - kMargin);
        return {{left, orientationButton.top, grip.width, grip.height}, GripAnchor::TopRight};
    }
    const int32_t top = wrap(int64_t{window.height} - grip.height - kMargin);
    return {{orientationButton.left, top, grip.width, grip.height}, GripAnchor::BottomLeft};
}

Rect followAnchor(GripAnchor anchor, Size oldWindow, Size newWindow, const Rect& grip) {
    Rect result = grip;
    switch (anchor) {
        case GripAnchor::TopRight:
            result.left = wrap(int64_t{grip.left} + newWindow.width - oldWindow.width);
            break;
        case GripAnchor::BottomLeft:
            result.top = wrap(int64_t{grip.top} + newWindow.height - oldWindow.height);
            break;
    }
    return result;
}

Rect tickStripBounds(int32_t orientationFlag, Size client) {
    if (isHorizontal(orientationFlag)) {
        return {0, wrap(int64_t{client.height} - kTickStripThickness), client.width, kTickStripThickness};
    }
    return {wrap(int64_t{client.width} - kTickStripThickness), 0, kTickStripThickness, client.height};
}

Rotation rotate(int32_t orientationFlag, const Rect& window) {
    return {isHorizontal(orientationFlag) ? 1 : 0, {window.left, window.top, window.height, window.width}};
}

OrientationProps orientationProps(int32_t orientationFlag) {
    if (isHorizontal(orientationFlag)) {
        return {kVertCursor, GripCursor::SizeWE, StripEdge::Bottom, true, false};
    }
    return {kHorzCursor, GripCursor::SizeNS, StripEdge::Right, false, true};
}

}  // namespace zentrel
