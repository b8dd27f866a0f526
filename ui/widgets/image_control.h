#pragma once
// A picture on the ruler window at its own size: shows its pixmap, takes its
// mouse presses (they never fall through to the window) and reports a click.

#include <QPixmap>
#include <QWidget>

namespace zentrel {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& name, const QPixmap& picture);

    [[nodiscard]] const QPixmap& picture() const { return m_picture; }
    int32_t Tag = 0;

signals:
    void clicked();  // left button pressed and released over the picture; a double click is one click
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_leftDown = false;
};

}  // namespace zentrel
