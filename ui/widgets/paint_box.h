#pragma once
// A transparent area that its owner paints: what lies beneath shows through
// wherever the owner draws nothing.

#include <QWidget>
#include <functional>

namespace zentrel {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(QWidget* parent, const QString& name);

    std::function<void(QPainter&)> onPaint;

signals:
    void mousePressed(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Presses, moves and releases stay with the box; none falls through to the window.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zentrel
