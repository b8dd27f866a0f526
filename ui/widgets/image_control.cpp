#include "ui/widgets/image_control.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace zentrel {
namespace {

// A picture with a hint is a button to a screen reader; one without is a graphic.
QAccessibleInterface* accessibleImage(const QString& className, QObject* object) {
    if (className != QLatin1String("zentrel::ImageControl") || !object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return new QAccessibleWidget(widget, widget->toolTip().isEmpty() ? QAccessible::Graphic : QAccessible::Button);
}

}  // namespace

ImageControl::ImageControl(QWidget* parent, const QString& name) : Control(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleImage), true);
    (void)factoryInstalled;
    setObjectName(name);
}

void ImageControl::setPicture(DeferredPicture picture) {
    m_picture = std::move(picture);
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture.get());
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_leftDown = true;
    Control::mousePressEvent(event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasDown = m_leftDown && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton) m_leftDown = false;
    Control::mouseReleaseEvent(event);
    if (wasDown && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace zentrel
