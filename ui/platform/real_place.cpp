#include "ui/platform/real_place.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace zentrel {

void followRealPlace(QWidget& window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || !window.isVisible() || window.windowHandle() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    if (reply == nullptr) return;
    const QPoint real(reply->dst_x, reply->dst_y);
    std::free(reply);
    if (real == window.pos()) return;

    // What a window manager says after moving a framed window: the place in root coordinates.
    xcb_configure_notify_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = id;
    event.window = id;
    event.x = static_cast<int16_t>(real.x());
    event.y = static_cast<int16_t>(real.y());
    event.width = static_cast<uint16_t>(window.width());
    event.height = static_cast<uint16_t>(window.height());
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

}  // namespace zentrel
