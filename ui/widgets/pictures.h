#pragma once
// The program's pictures, compiled into it, each drawn for the screen scales it is shown at.

#include <QPixmap>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ruler/window_scale.h"

namespace zentrel {

// The window's pictures are drawn for every scale the window is drawn at (kWindowScalePercents):
// resources/<name>@<percent>.png beside the 100 % resources/<name>.png.

// A picture by its file name in resources/, e.g. "head.png", for a screen at scalePercent of the
// design size (1 to 1000). A picture of design size w x h comes as exactly
// (w * scalePercent + 50) / 100 x (h * scalePercent + 50) / 100 device pixels, the layout's own
// rounding; a banner as three frames, each of its frame's design size so scaled.
// At a scale the picture is drawn for, it is that drawing, pixel for pixel; at any other, the
// drawing of the nearest scale it is drawn for (the larger on a tie), smoothly resampled to the
// exact size, frame by frame. Its device pixel ratio is 1: its size is in device pixels.
// A null pixmap for an unknown name, a scale outside 1 to 1000, or a size that rounds to nothing.
[[nodiscard]] QPixmap picture(std::string_view name, int scalePercent = 100);

// The size picture(name, scalePercent) comes at, read from the design's header without decoding
// a pixel; an invalid size where picture() gives a null pixmap for want of a picture.
[[nodiscard]] QSize pictureSize(std::string_view name, int scalePercent = 100);

// A picture decoded the first time it is looked at: the parts of a window that stay
// hidden cost nothing, and those of a starting window are decoded at its first paint,
// once the window is on the screen.
class DeferredPicture {
public:
    DeferredPicture() = default;
    DeferredPicture(QPixmap ready) : m_pixmap(std::move(ready)) {}  // NOLINT: a pixmap as it is
    explicit DeferredPicture(std::function<QPixmap()> decode) : m_decode(std::move(decode)) {}

    [[nodiscard]] const QPixmap& get() const {
        if (m_decode) m_pixmap = std::exchange(m_decode, nullptr)();
        return m_pixmap;
    }

private:
    mutable std::function<QPixmap()> m_decode;
    mutable QPixmap m_pixmap;
};

// picture(name, scalePercent), decoded when first looked at.
[[nodiscard]] DeferredPicture deferredPicture(std::string_view name, int scalePercent = 100);

}  // namespace zentrel
