#include "ui/platform/kwin_script_pointer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <functional>

#include "ui/platform/dbus_answer.h"

namespace zentrel {
namespace {

const QString kKWin = QStringLiteral("org.kde.KWin");
const QString kScripting = QStringLiteral("org.kde.kwin.Scripting");

std::optional<int> number(const QVariant& v) {
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

// Takes the script's calls; anything else on the path is refused.
class KWinScriptPointer::Receiver final : public QDBusVirtualObject {
public:
    explicit Receiver(KWinScriptPointer& owner) : m_owner(owner) {}
    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><method name=\"Moved\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"s\" direction=\"in\"/></method></interface>")
            .arg(QString::fromLatin1(kInterface));
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String(kInterface) || message.member() != QLatin1String("Moved")) {
            return false;
        }
        const QVariantList args = message.arguments();
        const auto x = args.size() == 2 ? number(args[0]) : std::nullopt;
        const auto y = args.size() == 2 ? number(args[1]) : std::nullopt;
        if (x && y) m_owner.m_position = QPoint(*x, *y);
        if (!message.isReplyRequired()) return true;
        connection.send(message.createReply());
        return true;
    }

private:
    KWinScriptPointer& m_owner;
};

KWinScriptPointer::KWinScriptPointer(QObject* parent)
    : DesktopPointer(parent),
      m_receiver(std::make_unique<Receiver>(*this)),
      m_pluginName(QStringLiteral("zentrel-pointer-%1").arg(QCoreApplication::applicationPid())) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QString::fromLatin1(kPath), m_receiver.get())) {
        QMetaObject::invokeMethod(this, [this] { fail("the ruler's own object could not be put on the bus"); },
                                  Qt::QueuedConnection);
        return;
    }
    QFile source(QStringLiteral(":/kwin/pointer.js"));
    m_script = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/zentrel-pointer-XXXXXX.js");
    if (!source.open(QIODevice::ReadOnly) || !m_script->open()) {
        QMetaObject::invokeMethod(this, [this] { fail("the script could not be written"); }, Qt::QueuedConnection);
        return;
    }
    m_script->write(QString::fromUtf8(source.readAll()).replace("ZENTREL_SERVICE", bus.baseService()).toUtf8());
    m_script->flush();

    QDBusMessage load = QDBusMessage::createMethodCall(kKWin, "/Scripting", kScripting, "loadScript");
    load << m_script->fileName() << m_pluginName;
    const auto failWith = [this](const QString& why) { fail(why); };
    whenAnswered(this, load, [this, failWith](const QDBusMessage& reply) {
        const int id = reply.arguments().value(0).toInt();
        if (id < 0) return fail("KWin would not load the script");
        m_loaded = true;
        // Started with whatever else is loaded and not yet running (a running script is left as it is).
        const QDBusMessage start = QDBusMessage::createMethodCall(kKWin, "/Scripting", kScripting, "start");
        whenAnswered(this, start, [](const QDBusMessage&) {}, failWith);
    }, failWith);
}

KWinScriptPointer::~KWinScriptPointer() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (m_loaded) {
        QDBusMessage unload = QDBusMessage::createMethodCall(kKWin, "/Scripting", kScripting, "unloadScript");
        unload << m_pluginName;
        bus.call(unload, QDBus::Block, 1000);  // the ruler is ending: a short wait, then KWin is on its own
    }
    bus.unregisterObject(QString::fromLatin1(kPath));
}

void KWinScriptPointer::fail(const QString& why) {
    m_position.reset();
    emit failed(why);
}

}  // namespace zentrel
