#include "ui/platform/frame_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace zentrel {
namespace {

class FrameCentring : public QObject {
public:
    FrameCentring(QWidget& window, const QScreen* screen)
        : QObject(&window), m_window(window), m_screen(const_cast<QScreen*>(screen)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show) {
            if (QWindow* handle = m_window.windowHandle(); handle && handle != m_handle) {
                m_handle = handle;
                handle->installEventFilter(this);
            }
            m_placedWith.reset();
            centre();
        } else if (watched == m_handle && event->type() == QEvent::Expose) {
            // By the first exposure the window manager has framed the window.
            centre();
        }
        return false;
    }

private:
    void centre() {
        const QMargins frame = m_handle ? m_handle->frameMargins() : QMargins();
        if (m_placedWith && *m_placedWith == frame) return;
        m_placedWith = frame;
        const QScreen* screen = m_screen ? m_screen.data() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QSize whole = m_window.size().grownBy(frame);
        const QRect area = screen->geometry();
        // A top-level widget's position is its frame's.
        m_window.move(area.x() + (area.width() - whole.width()) / 2, area.y() + (area.height() - whole.height()) / 2);
    }

    QWidget& m_window;
    QPointer<QScreen> m_screen;
    QPointer<QWindow> m_handle;
    std::optional<QMargins> m_placedWith;
};

}  // namespace

void keepCentredOnScreen(QWidget& window, const QScreen* screen) { new FrameCentring(window, screen); }

}  // namespace zentrel
