#pragma once
// Moving a window with the pointer, or resizing it from one edge within a
// minimum size, while a button is held: what a window manager would do for a
// caption or a border, done by the program itself so that it works with and
// without one. And placing the window so that the edges meant to stay do stay.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace zentrel {

class WindowTracker {
public:
    enum class Mode { None, Move, ResizeRight, ResizeBottom };

    explicit WindowTracker(QWidget& window) : m_window(window) {}

    // Starts following the pointer from its screen position; grabs the pointer
    // so that the moves keep coming wherever it goes.
    void begin(Mode mode, QPoint pointerGlobal, QSize minimumSize);
    // Moves or resizes for the pointer's new screen position.
    void follow(QPoint pointerGlobal);
    void end();

    [[nodiscard]] bool active() const { return m_mode != Mode::None; }

    // Puts the window at `bounds` (screen pixels), asked for whole: the position
    // as well as the size, whatever the window believes its position to be.
    void place(const QRect& bounds);

private:
    QWidget& m_window;
    Mode m_mode = Mode::None;
    QPoint m_pressGlobal;
    QPoint m_startPos;
    QSize m_startSize;
    QSize m_minimum;
};

}  // namespace zentrel
