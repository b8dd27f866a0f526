#include "ui/platform/screen_cast_portal_pointer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QSaveFile>
#include <unistd.h>

namespace zentrel {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenCast = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kMonitor = 1;            // source types
constexpr uint kCursorAsMetadata = 4;   // cursor modes: 1 hidden, 2 embedded, 4 metadata
constexpr uint kPersistUntilRevoked = 2;
constexpr uint kUserCancelled = 1;      // a request's response: 0 success, 1 cancelled, 2 other

QString readToken(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.read(4096)).trimmed();
}

void writeToken(const std::filesystem::path& file, const QString& token) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    QSaveFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::WriteOnly)) return;  // not kept: the next start asks again
    f.write(token.toUtf8() + "\n");
    f.commit();
}

// The first stream of a Start answer: its node and where its monitor lies.
std::optional<std::pair<uint32_t, QPoint>> firstStream(const QVariant& streams) {
    const QDBusArgument arg = streams.value<QDBusArgument>();
    if (arg.currentType() != QDBusArgument::ArrayType) return std::nullopt;
    std::optional<std::pair<uint32_t, QPoint>> first;
    arg.beginArray();
    while (!arg.atEnd()) {
        uint nodeId = 0;
        QVariantMap properties;
        arg.beginStructure();
        arg >> nodeId >> properties;
        arg.endStructure();
        if (first) continue;
        QPoint origin;
        const QDBusArgument position = properties.value("position").value<QDBusArgument>();
        if (position.currentType() == QDBusArgument::StructureType) {
            int x = 0;
            int y = 0;
            position.beginStructure();
            position >> x >> y;
            position.endStructure();
            origin = QPoint(x, y);
        }
        first = std::make_pair(static_cast<uint32_t>(nodeId), origin);
    }
    arg.endArray();
    return first;
}

}  // namespace

ScreenCastPortalPointer::ScreenCastPortalPointer(std::filesystem::path tokenFile, QObject* parent)
    : DesktopPointer(parent), m_tokenFile(std::move(tokenFile)) {
    QMetaObject::invokeMethod(this, [this] { ask(Step::CreateSession); }, Qt::QueuedConnection);
}

ScreenCastPortalPointer::~ScreenCastPortalPointer() {
    m_cursor.reset();
    if (!m_session.isEmpty()) {
        QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(kPortal, m_session, "org.freedesktop.portal.Session", "Close"),
            QDBus::NoBlock);
    }
}

std::optional<QPoint> ScreenCastPortalPointer::position() const {
    if (!m_cursor || m_cursor->ended()) return std::nullopt;
    return m_cursor->position();
}

std::optional<ScreenLine> ScreenCastPortalPointer::screenLine(QPoint point, bool vertical) const {
    if (!m_cursor) return std::nullopt;
    return m_cursor->line(point, vertical);
}

void ScreenCastPortalPointer::ask(Step step) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_step = step;
    // The portal answers on a request object whose path follows from our name and
    // a token of ours: listened to before asking, so that no answer is missed.
    const QString token = QStringLiteral("zentrel%1").arg(++m_serial);
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    if (!m_requestPath.isEmpty()) {
        bus.disconnect(kPortal, m_requestPath, kRequest, "Response", this, SLOT(requestAnswered(uint, QVariantMap)));
    }
    m_requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    bus.connect(kPortal, m_requestPath, kRequest, "Response", this, SLOT(requestAnswered(uint, QVariantMap)));

    QVariantMap options{{"handle_token", token}};
    QDBusMessage call;
    switch (step) {
    case Step::CreateSession:
        options.insert("session_handle_token", token);
        call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kScreenCast, "CreateSession");
        call << options;
        break;
    case Step::SelectSources: {
        options.insert("types", kMonitor);
        options.insert("multiple", false);
        options.insert("cursor_mode", kCursorAsMetadata);
        options.insert("persist_mode", kPersistUntilRevoked);
        const QString restore = readToken(m_tokenFile);
        if (!restore.isEmpty()) options.insert("restore_token", restore);
        call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kScreenCast, "SelectSources");
        call << QVariant::fromValue(QDBusObjectPath(m_session)) << options;
        break;
    }
    case Step::Start:
        call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kScreenCast, "Start");
        call << QVariant::fromValue(QDBusObjectPath(m_session)) << QString() << options;
        break;
    }
    // Start waits for the user: the answer comes as the request's signal, the call's own reply at once.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 30000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher->isError()) fail(watcher->error().name() + ": " + watcher->error().message());
    });
}

void ScreenCastPortalPointer::requestAnswered(uint response, const QVariantMap& results) {
    if (response == kUserCancelled) return fail("the user did not allow the screen cast", true);
    if (response != 0) return fail(QStringLiteral("the portal answered %1").arg(response));
    switch (m_step) {
    case Step::CreateSession:
        m_session = results.value("session_handle").toString();
        if (m_session.isEmpty()) m_session = results.value("session_handle").value<QDBusObjectPath>().path();
        return ask(Step::SelectSources);
    case Step::SelectSources: return ask(Step::Start);
    case Step::Start: {
        // Used once: the portal gives a new token for the next start (none: it keeps nothing).
        const QString token = results.value("restore_token").toString();
        if (!token.isEmpty()) writeToken(m_tokenFile, token);
        const auto stream = firstStream(results.value("streams"));
        if (!stream) return fail("the portal gave no stream");
        return openRemote(stream->first, stream->second);
    }
    }
}

void ScreenCastPortalPointer::openRemote(uint32_t nodeId, QPoint origin) {
    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kScreenCast, "OpenPipeWireRemote");
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, nodeId, origin] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ErrorMessage) return fail(reply.errorName() + ": " + reply.errorMessage());
        const auto fd = reply.arguments().value(0).value<QDBusUnixFileDescriptor>();
        // Ours to keep: the descriptor in the message is closed with it.
        const int own = fd.isValid() ? dup(fd.fileDescriptor()) : -1;
        if (own < 0) return fail("the portal gave no PipeWire connection");
        m_cursor = std::make_unique<PipeWireCursor>(nodeId, origin, own);
        if (!m_cursor->connected()) fail("PipeWire could not be reached through the portal");
    });
}

void ScreenCastPortalPointer::fail(const QString& why, bool refused) {
    m_cursor.reset();
    emit failed(why, refused);
}

}  // namespace zentrel
