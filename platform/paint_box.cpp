#include "platform/paint_box.h"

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

}  // namespace zentrel
