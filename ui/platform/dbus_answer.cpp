#include "ui/platform/dbus_answer.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>

namespace zentrel {

void whenAnswered(QObject* owner, const QDBusMessage& call, std::function<void(const QDBusMessage&)> done,
                  std::function<void(const QString&)> fail, int timeoutMs) {
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, timeoutMs), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [watcher, done = std::move(done), fail = std::move(fail)] {
                         watcher->deleteLater();
                         const QDBusMessage reply = watcher->reply();
                         if (reply.type() == QDBusMessage::ErrorMessage) {
                             fail(reply.errorName() + ": " + reply.errorMessage());
                         } else {
                             done(reply);
                         }
                     });
}

}  // namespace zentrel
