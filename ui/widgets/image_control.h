#pragma once
// A picture on the ruler window at its own size: shows its pixmap and reports a click.

#include <QPixmap>

#include "ui/widgets/control.h"
#include "ui/widgets/pictures.h"

namespace zentrel {

class ImageControl : public Control {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& name);  // no picture until setPicture

    [[nodiscard]] const QPixmap& picture() const { return m_picture.get(); }
    void setPicture(DeferredPicture picture);  // the control keeps its size
    int32_t Tag = 0;

signals:
    void clicked();  // left button pressed and released over the picture; a double click is one click

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DeferredPicture m_picture;
    bool m_leftDown = false;
};

}  // namespace zentrel
