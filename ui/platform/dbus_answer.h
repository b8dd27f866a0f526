#pragma once
// A call on the session bus whose answer comes back later, on the event loop:
// the desktop interfaces are asked without the ruler ever waiting on them.

#include <QDBusMessage>
#include <QString>
#include <functional>

class QObject;

namespace zentrel {

// `done` gets the reply, or `fail` the error (a refusal, or no answer within
// timeoutMs); neither after `owner` is gone.
void whenAnswered(QObject* owner, const QDBusMessage& call, std::function<void(const QDBusMessage&)> done,
                  std::function<void(const QString&)> fail, int timeoutMs = 5000);

}  // namespace zentrel
