#include "ui/platform/mutter_screen_cast_pointer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "ui/platform/dbus_answer.h"

namespace zentrel {
namespace {

const QString kMutter = QStringLiteral("org.gnome.Mutter.ScreenCast");
const QString kSessionInterface = QStringLiteral("org.gnome.Mutter.ScreenCast.Session");
constexpr uint kCursorAsMetadata = 2;  // Mutter's cursor-mode: 0 hidden, 1 drawn in the frames, 2 metadata

QString pathIn(const QDBusMessage& reply) { return reply.arguments().value(0).value<QDBusObjectPath>().path(); }

}  // namespace

MutterScreenCastPointer::MutterScreenCastPointer(QObject* parent) : DesktopPointer(parent) {
    // The cursor is sent only while it lies on the cast's monitor, the primary one.
    m_origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    const auto failWith = [this](const QString& why) { fail(why); };

    QDBusMessage create =
        QDBusMessage::createMethodCall(kMutter, "/org/gnome/Mutter/ScreenCast", kMutter, "CreateSession");
    create << QVariantMap();
    whenAnswered(this, create, [this, failWith](const QDBusMessage& reply) {
        m_session = pathIn(reply);
        QDBusConnection::sessionBus().connect(kMutter, m_session, kSessionInterface, "Closed", this,
                                              SLOT(sessionClosed()));
        // The primary monitor (no connector named). Not an area of the whole desktop:
        // Mutter 43 has been seen to abort drawing the cursor of an area cast.
        QDBusMessage record = QDBusMessage::createMethodCall(kMutter, m_session, kSessionInterface, "RecordMonitor");
        record << QString() << QVariantMap{{"cursor-mode", QVariant::fromValue(kCursorAsMetadata)}};
        whenAnswered(this, record, [this, failWith](const QDBusMessage& recorded) {
            QDBusConnection::sessionBus().connect(kMutter, pathIn(recorded), "org.gnome.Mutter.ScreenCast.Stream",
                                                  "PipeWireStreamAdded", this, SLOT(streamAdded(uint)));
            const QDBusMessage start = QDBusMessage::createMethodCall(kMutter, m_session, kSessionInterface, "Start");
            whenAnswered(this, start, [](const QDBusMessage&) {}, failWith);
        }, failWith);
    }, failWith);
}

MutterScreenCastPointer::~MutterScreenCastPointer() {
    m_cursor.reset();
    if (!m_session.isEmpty()) {
        // Mutter ends the cast itself when this connection goes; said here for a ruler that lives on.
        QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(kMutter, m_session, kSessionInterface, "Stop"), QDBus::NoBlock);
    }
}

std::optional<QPoint> MutterScreenCastPointer::position() const {
    if (!m_cursor || m_cursor->ended()) return std::nullopt;
    return m_cursor->position();
}

std::optional<ScreenLine> MutterScreenCastPointer::screenLine(QPoint point, bool vertical) const {
    if (!m_cursor) return std::nullopt;
    return m_cursor->line(point, vertical);
}

void MutterScreenCastPointer::streamAdded(uint nodeId) {
    m_cursor = std::make_unique<PipeWireCursor>(nodeId, m_origin);
    if (!m_cursor->connected()) fail("PipeWire could not be reached");
}

void MutterScreenCastPointer::sessionClosed() {
    m_session.clear();
    fail("Mutter closed the screen cast");
}

void MutterScreenCastPointer::fail(const QString& why) {
    m_cursor.reset();
    emit failed(why);
}

}  // namespace zentrel
