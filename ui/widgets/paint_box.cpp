#include "ui/widgets/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace zentrel {

PaintBox::PaintBox(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void PaintBox::paintEvent(QPaintEvent*) {
    if (!onPaint) return;
    QPainter painter(this);
    onPaint(painter);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
    event->accept();
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press too.
    mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void PaintBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace zentrel
