#include "ui/platform/window_tracker.h"

#include <QWindow>
#include <algorithm>

namespace zentrel {

void WindowTracker::begin(Mode mode, QPoint pointerGlobal, QSize minimumSize) {
    m_mode = mode;
    m_pressGlobal = pointerGlobal;
    m_startPos = m_window.pos();
    m_startSize = m_window.size();
    m_minimum = minimumSize;
    m_window.grabMouse();
}

void WindowTracker::follow(QPoint pointerGlobal) {
    // From the start each time: the window's own position may still lag behind the server's.
    const QPoint delta = pointerGlobal - m_pressGlobal;
    switch (m_mode) {
    case Mode::Move:
        m_window.move(m_startPos + delta);
        break;
    case Mode::ResizeRight:
        place({m_startPos, QSize(std::max(m_minimum.width(), m_startSize.width() + delta.x()), m_startSize.height())});
        break;
    case Mode::ResizeBottom:
        place({m_startPos, QSize(m_startSize.width(), std::max(m_minimum.height(), m_startSize.height() + delta.y()))});
        break;
    case Mode::None:
        break;
    }
}

void WindowTracker::end() {
    if (m_mode == Mode::None) return;
    m_mode = Mode::None;
    m_window.releaseMouse();
}

void WindowTracker::place(const QRect& bounds) {
    const bool grows = bounds.width() > m_window.width() || bounds.height() > m_window.height();
    // Qt asks the window system for a resize as a move and a resize together,
    // at the position it last heard of; so the window's near edge is always
    // given here, never taken from what the window manager last said.
    m_window.setGeometry(bounds);
    // A window manager that keeps windows on the screen (openbox) answers a
    // request that grows a window past the screen's edge while its near edge
    // stays by moving the whole window back onto the screen, and the zero with
    // it. Asked for the same place a second time, it sees a move and grants it
    // as asked; without such a manager the second request changes nothing.
    // setFramePosition is the one call that reaches the window system even when
    // Qt believes the window is already there; this window has no frame.
    if (grows && m_window.isVisible()) {
        if (QWindow* window = m_window.windowHandle()) window->setFramePosition(bounds.topLeft());
    }
}

}  // namespace zentrel
