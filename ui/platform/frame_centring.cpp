#include "ui/platform/frame_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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
            m_checksLeft = kFrameChecks;
            centre();
        } else if (watched == m_handle && m_placedWith && m_placedWith->isNull() &&
                   (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
            // The window manager frames the window once it is mapped, and says how
            // only then: centred again once the frame is known.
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
        // Where the window itself goes, inside the frame, so that nothing depends
        // on what the toolkit takes a position to include at the time.
        const QPoint client(area.x() + (area.width() - whole.width()) / 2 + frame.left(),
                            area.y() + (area.height() - whole.height()) / 2 + frame.top());
        if (m_handle) {
            m_handle->setPosition(client);
        } else {
            m_window.move(client);
        }
        // The toolkit learns the frame from a property the window manager sets,
        // with no event of its own, and on a busy desktop after the window's
        // last move: it is looked at again for a while.
        if (frame.isNull() && m_checksLeft > 0) {
            --m_checksLeft;
            QTimer::singleShot(kFrameCheckMs, this, [this] {
                if (m_placedWith && m_placedWith->isNull() && m_window.isVisible()) centre();
            });
        }
    }

    static constexpr int kFrameChecks = 30;
    static constexpr int kFrameCheckMs = 100;

    QWidget& m_window;
    QPointer<QScreen> m_screen;
    QPointer<QWindow> m_handle;
    std::optional<QMargins> m_placedWith;
    int m_checksLeft = 0;
};

}  // namespace

void keepCentredOnScreen(QWidget& window, const QScreen* screen) { new FrameCentring(window, screen); }

}  // namespace zentrel
