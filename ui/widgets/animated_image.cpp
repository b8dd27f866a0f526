#include "ui/widgets/animated_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zentrel {

AnimatedImage::AnimatedImage(QWidget* parent) : Control(parent) {
    // We paint every pixel ourselves.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(kDefaultIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &AnimatedImage::advance);
}

void AnimatedImage::setPicture(DeferredPicture picture) {
    m_picture = std::move(picture);
    updateGeometry();
    update();
}

void AnimatedImage::setNumGlyphs(int count) {
    m_numGlyphs = std::max(count, 1);
    setGlyphNum(m_glyphNum);
    updateGeometry();
    update();
}

void AnimatedImage::setInterval(int milliseconds) {
    // 0 would make the timer fire on every pass of the event loop.
    m_timer.setInterval(std::max(milliseconds, 1));
}

void AnimatedImage::setActive(bool active) {
    if (active == m_timer.isActive()) return;
    if (active) {
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void AnimatedImage::setGlyphNum(int index) {
    const int clamped = std::clamp(index, 0, m_numGlyphs - 1);
    if (clamped == m_glyphNum) return;
    m_glyphNum = clamped;
    // Shown at once, not on the next tick.
    update();
    emit glyphNumChanged(m_glyphNum);
}

void AnimatedImage::setFrameOrientation(FrameOrientation orientation) {
    m_orientation = orientation;
    updateGeometry();
    update();
}

QRect AnimatedImage::frameRect(int index) const {
    const int i = std::clamp(index, 0, m_numGlyphs - 1);
    const int w = m_picture.get().width();
    const int h = m_picture.get().height();
    if (m_orientation == FrameOrientation::Vertical) {
        const int frameHeight = h / m_numGlyphs;
        return {0, i * frameHeight, w, frameHeight};
    }
    const int frameWidth = w / m_numGlyphs;
    return {i * frameWidth, 0, frameWidth, h};
}

QSize AnimatedImage::sizeHint() const {
    if (m_picture.get().isNull()) return QWidget::sizeHint();
    return (QSizeF(frameRect(0).size()) / m_picture.get().devicePixelRatio()).toSize();
}

void AnimatedImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    const QPixmap& picture = m_picture.get();
    if (picture.isNull()) return;
    const QRect source = frameRect(m_glyphNum);
    if (source.isEmpty()) return;
    // Centred at its own size, never stretched; a frame larger than the widget is cut.
    const QSize shown = (QSizeF(source.size()) / picture.devicePixelRatio()).toSize();
    const QPoint topLeft((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawPixmap(QRect(topLeft, shown), picture, source);
}

void AnimatedImage::advance() {
    setGlyphNum(m_glyphNum + 1 < m_numGlyphs ? m_glyphNum + 1 : 0);
}

}  // namespace zentrel
