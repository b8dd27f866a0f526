#pragma once
// PNG pictures decoded by libpng directly. Qt's own reader first loads every image
// plugin installed (GIF, ICO, JPEG and their libraries) to ask whether one of them
// reads PNG, which a ruler pays at start for pictures that are all PNG.

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace zentrel {

// The picture in `data`, as Qt's reader gives it: Format_ARGB32 when the file has
// an alpha channel or a transparent colour, else Format_RGB32; colours as stored,
// 8 bits a channel. A null image when `data` is no whole PNG.
[[nodiscard]] QImage decodePng(QByteArrayView data);

// The width and height written in the PNG's header, without decoding it; an
// invalid size when `data` is no PNG.
[[nodiscard]] QSize pngSize(QByteArrayView data);

}  // namespace zentrel
