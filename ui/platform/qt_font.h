#pragma once
// The scale font and its colour as Qt knows them.

#include <QColor>
#include <QFont>

#include "core/canvas.h"

namespace zentrel {

// Face, style and size in points (a size below 1 point leaves Qt's default size).
[[nodiscard]] QFont toQFont(const FontSpec& font);

// A font's character height in pixels for its size in points, as the ruler's
// screen resolution gives it (half a pixel rounds up), kept within what a
// window can show.
[[nodiscard]] int fontPixelHeight(int32_t sizePt, int32_t screenPpi);

[[nodiscard]] QColor toQColor(Color color);
[[nodiscard]] Color fromQColor(const QColor& color);

}  // namespace zentrel
