#pragma once
// A control of the ruler window that keeps its mouse events: presses, moves and
// releases stop here and never fall through to the window, which would take them
// for a drag of its own. Subclasses add what a click or a double click means.

#include <QWidget>

class QMouseEvent;

namespace zentrel {

class Control : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void mousePressed(QMouseEvent* event);  // also the second press of a double click
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zentrel
