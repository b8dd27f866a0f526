#pragma once
// A transparent area that its owner paints: what lies beneath shows through
// wherever the owner draws nothing.

#include <functional>

#include "ui/widgets/control.h"

class QPainter;

namespace zentrel {

class PaintBox : public Control {
    Q_OBJECT
public:
    PaintBox(QWidget* parent, const QString& name);

    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zentrel
