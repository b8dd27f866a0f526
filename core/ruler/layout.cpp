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

Size minimumTrackSize(int32_t orientationFlag, WindowScale scale) {
    return scale.size(isHorizontal(orientationFlag) ? Size{300, 51} : Size{51, 300});
}

ButtonArrangement arrangeButtons(int32_t orientationFlag, const ButtonBounds& buttons, WindowScale scale) {
    const Rect& hv = buttons.orientation;
    const int32_t gap = scale.px(1);
    ButtonArrangement result;
    if (isHorizontal(orientationFlag)) {
        result.calculator = moved(buttons.calculator, add(hv.left, hv.width, gap), hv.top);
        result.menu = moved(buttons.menu, add(result.calculator.left, result.calculator.width, gap), hv.top);
        result.exit = moved(buttons.exit, add(result.menu.left, result.menu.width, gap), hv.top);
        const Size label = scale.size(kHorizontalLabelSize);
        result.positionLabel = {add(result.exit.left, result.exit.width, scale.px(4)), add(hv.top, scale.px(2)),
                                label.width, label.height};
        result.visibleHead = HeadImage::Horizontal;
    } else {
        result.calculator = moved(buttons.calculator, hv.left, add(hv.top, hv.height, gap));
        result.menu = moved(buttons.menu, hv.left, add(result.calculator.top, result.calculator.height, gap));
        result.exit = moved(buttons.exit, hv.left, add(result.menu.top, result.menu.height, gap));
        // Flush under the exit button: the stacked label needs every pixel of the column.
        const Size label = scale.size(kVerticalLabelSize);
        result.positionLabel = {scale.px(4), add(result.exit.top, result.exit.height), label.width, label.height};
        result.visibleHead = HeadImage::Vertical;
    }
    return result;
}

GripPlacement placeSizeGrip(int32_t orientationFlag, Size window, const Rect& orientationButton, Size grip,
                            WindowScale scale) {
    const int32_t margin = scale.px(3);
    if (isHorizontal(orientationFlag)) {
        const int32_t left = wrap(int64_t{window.width} - grip.width - margin);
        return {{left, orientationButton.top, grip.width, grip.height}, GripAnchor::TopRight};
    }
    const int32_t top = wrap(int64_t{window.height} - grip.height - margin);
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

Rect tickStripBounds(int32_t orientationFlag, Size client, WindowScale scale) {
    const int32_t thickness = scale.px(kTickStripThickness);
    if (isHorizontal(orientationFlag)) {
        return {0, wrap(int64_t{client.height} - thickness), client.width, thickness};
    }
    return {wrap(int64_t{client.width} - thickness), 0, thickness, client.height};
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
