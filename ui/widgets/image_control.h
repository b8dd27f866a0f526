#pragma once
// A picture on the ruler window at its own size: shows its pixmap and reports a click.

#include <QPixmap>

#include "ui/widgets/control.h"

namespace zentrel {

class ImageControl : public Control {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& name, const QPixmap& picture);

    [[nodiscard]] const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    int32_t Tag = 0;

signals:
    void clicked();  // left button pressed and released over the picture; a double click is one click

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_leftDown = false;
};

}  // namespace zentrel
