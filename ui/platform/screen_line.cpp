#include "ui/platform/screen_line.h"

#include <QGuiApplication>
#include <QScreen>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "core/ruler/frame_line.h"

namespace zentrel {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// Bits a pixel of images of `depth` in the server's Z format.
int bitsPerPixel(const xcb_setup_t* setup, uint8_t depth) {
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth) return it.data->bits_per_pixel;
    }
    return 0;
}

}  // namespace

std::optional<ScreenLine> readScreenLine(QPoint point, bool vertical) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (x11 == nullptr || screen == nullptr) return std::nullopt;
    const QRect g = screen->geometry();
    // One pixel across, the screen's whole extent along: never more of the screen than that.
    const QRect line = vertical ? QRect(point.x(), g.top(), 1, g.height()) : QRect(g.left(), point.y(), g.width(), 1);
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    const std::unique_ptr<xcb_get_image_reply_t, FreeReply> image(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(line.x()),
                      static_cast<int16_t>(line.y()), static_cast<uint16_t>(line.width()),
                      static_cast<uint16_t>(line.height()), ~0u),
        nullptr));
    if (!image || bitsPerPixel(setup, image->depth) != 32 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return std::nullopt;
    }
    // A column's pixels come one to a scanline, each scanline padded to 32 bits:
    // 4 bytes apart all the same, blue first, as a true-colour visual lays them.
    const FrameShape shape{line.width(), line.height(), line.width() * 4, FrameLayout::Bgrx};
    const std::span<const uint8_t> bytes(xcb_get_image_data(image.get()),
                                         static_cast<std::size_t>(xcb_get_image_data_length(image.get())));
    auto pixels = frameLine(bytes, shape, {0, 0}, vertical);
    if (!pixels) return std::nullopt;
    return ScreenLine{std::move(*pixels), vertical ? line.top() : line.left()};
}

}  // namespace zentrel
