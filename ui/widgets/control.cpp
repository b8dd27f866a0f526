#include "ui/widgets/control.h"

#include <QMouseEvent>

namespace zentrel {

void Control::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
    event->accept();
}

void Control::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mousePressed(event);
    emit doubleClicked();
    event->accept();
}

void Control::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void Control::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace zentrel
