#pragma once
// A small banner control: a picture made of several frames, one shown at a time,
// centred on an opaque grey background, stepping to the next frame on its own timer
// while active.
//
// The owner gives it its cursor, tooltip and accessible name with the ordinary
// QWidget calls (setCursor, setToolTip, setAccessibleName); nothing here overrides them.

#include <QColor>
#include <QPixmap>
#include <QTimer>

#include "ui/widgets/control.h"
#include "ui/widgets/pictures.h"

namespace zentrel {

class AnimatedImage : public Control {
    Q_OBJECT
    Q_PROPERTY(int numGlyphs READ numGlyphs WRITE setNumGlyphs)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool active READ isActive WRITE setActive)
    Q_PROPERTY(int glyphNum READ glyphNum WRITE setGlyphNum NOTIFY glyphNumChanged)
    Q_PROPERTY(FrameOrientation frameOrientation READ frameOrientation WRITE setFrameOrientation)

public:
    // How the frames lie in the picture.
    enum class FrameOrientation {
        Vertical,    // stacked top to bottom
        Horizontal,  // side by side, left to right
    };
    Q_ENUM(FrameOrientation)

    static constexpr int kDefaultNumGlyphs = 3;
    static constexpr int kDefaultIntervalMs = 150;
    static inline const QColor kBackground{0x80, 0x80, 0x80};

    explicit AnimatedImage(QWidget* parent = nullptr);

    // The whole picture, all frames; each frame is its width (or height) / numGlyphs.
    [[nodiscard]] QPixmap picture() const { return m_picture.get(); }
    void setPicture(DeferredPicture picture);

    // Frames in the picture, 1 or more; the shown frame is brought into range.
    [[nodiscard]] int numGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int count);

    // Milliseconds from one frame to the next while active, 1 or more.
    [[nodiscard]] int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds);

    // Stepping through the frames, the last one followed by the first; stopping
    // leaves the current frame on show.
    [[nodiscard]] bool isActive() const { return m_timer.isActive(); }
    void setActive(bool active);

    // The frame on show, 0 to numGlyphs - 1; out-of-range values are clamped.
    [[nodiscard]] int glyphNum() const { return m_glyphNum; }
    void setGlyphNum(int index);

    [[nodiscard]] FrameOrientation frameOrientation() const { return m_orientation; }
    void setFrameOrientation(FrameOrientation orientation);

    // The part of the picture that frame `index` occupies.
    [[nodiscard]] QRect frameRect(int index) const;

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void glyphNumChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();

    DeferredPicture m_picture;
    int m_numGlyphs = kDefaultNumGlyphs;
    int m_glyphNum = 0;
    FrameOrientation m_orientation = FrameOrientation::Vertical;
    QTimer m_timer;
};

}  // namespace zentrel
