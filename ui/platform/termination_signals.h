#pragma once
// Ending from outside: SIGTERM (what a logout sends), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (the terminal gone) reach the event loop as a Qt signal,
// so that the ruler closes the way its own exit command closes it.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace zentrel {

// Catches the three signals from construction until destruction; one at a time.
// The handler only writes the signal's number into a pipe; the event loop reads
// it and emits `received`.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;  // the previous handlers come back
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

// Ends every modal loop on the way (dialogs rejected as Cancel rejects them,
// menus and other windows closed), then, once the commands that opened those
// dialogs have returned, closes `window` as its exit command does.
void closeFromOutside(QWidget& window);

}  // namespace zentrel
