#include "ui/platform/window_tracker.h"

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
        m_window.resize(std::max(m_minimum.width(), m_startSize.width() + delta.x()), m_startSize.height());
        break;
    case Mode::ResizeBottom:
        m_window.resize(m_startSize.width(), std::max(m_minimum.height(), m_startSize.height() + delta.y()));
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

}  // namespace zentrel
