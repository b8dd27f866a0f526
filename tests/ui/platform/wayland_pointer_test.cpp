// The pointer in a Wayland session when no desktop interface answers: XWayland's
// place counts only while it is seen to move, so a place it kept after the
// pointer left the X11 windows is never shown as current.

#include <QCursor>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include "ui/platform/wayland_pointer.h"

namespace zentrel {
namespace {

TEST(WaylandPointer, WithoutTheDesktopOnlyAMovingXPointerCounts) {
    // A session bus that is not there: no compositor to ask.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zentrel-test-bus");
    if (QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "a session bus was reached before this test";
    QCursor::setPos(40, 50);
    WaylandPointer pointer("/nonexistent");
    // Where the X server last saw the pointer, maybe long ago.
    EXPECT_EQ(pointer.read(), std::nullopt);
    EXPECT_EQ(pointer.read(), std::nullopt);

    QCursor::setPos(300, 20);
    EXPECT_EQ(pointer.read(), QPoint(300, 20));

    // Still for longer than a readout period: it may have left for a native window.
    QElapsedTimer still;
    still.start();
    while (still.elapsed() <= WaylandPointer::kXServerFreshMs + 50) QThread::msleep(20);
    EXPECT_EQ(pointer.read(), std::nullopt);

    QCursor::setPos(301, 20);
    EXPECT_EQ(pointer.read(), QPoint(301, 20));
}

}  // namespace
}  // namespace zentrel
