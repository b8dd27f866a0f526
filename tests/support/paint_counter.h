#pragma once
// Counts the paint events each control of a window receives, by object name.

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <map>

namespace zentrel::test {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    }
    std::map<QString, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts[watched->objectName()];
        return false;
    }
};

}  // namespace zentrel::test
