#include "ui/platform/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>

namespace zentrel {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};  // the handler's only state: it may touch nothing else
struct sigaction g_previous[std::size(kSignals)];

extern "C" void onTerminationSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    (void)!::write(g_pipe[1], &byte, 1);  // a full pipe already holds a request to end
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("zentrel: signals to end the ruler are not caught");
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readPipe() {
    unsigned char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i) emit received(bytes[i]);
    }
}

void closeFromOutside(QWidget& window) {
    // A modal dialog's loop runs inside the command that opened it; rejecting it
    // lets that command finish as Cancel finishes it (a preview given back) before
    // the window closes and saves: the window closes once those loops have returned.
    QList<QPointer<QWidget>> tops;
    for (QWidget* top : QApplication::topLevelWidgets()) tops.append(top);
    bool dialogsEnded = false;
    for (const QPointer<QWidget>& top : tops) {  // one window's ending may take another with it
        if (!top || top == &window || !top->isVisible()) continue;
        if (auto* dialog = qobject_cast<QDialog*>(top)) {
            dialog->reject();
            dialogsEnded = true;
        } else {
            top->close();
        }
    }
    if (!dialogsEnded) {
        window.close();
        return;
    }
    // A command may open another dialog once its first is gone: end that one too.
    QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window)] {
        if (target) closeFromOutside(*target);
    });
}

}  // namespace zentrel
