#include "ui/widgets/paint_box.h"

#include <QPainter>

namespace zentrel {

PaintBox::PaintBox(QWidget* parent, const QString& name) : Control(parent) { setObjectName(name); }

void PaintBox::paintEvent(QPaintEvent*) {
    if (!onPaint) return;
    QPainter painter(this);
    onPaint(painter);
}

}  // namespace zentrel
