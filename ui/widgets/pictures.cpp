#include "ui/widgets/pictures.h"

#include <QPainter>
#include <QResource>
#include <cstdlib>

#include "ui/platform/png_image.h"

// The resources live in a static library; a linker keeps them only when
// something names their initialiser, which must be called outside any namespace.
static void initPictures() { Q_INIT_RESOURCE(resources); }

namespace zentrel {
namespace {

constexpr int kMinPercent = 1;
constexpr int kMaxPercent = 1000;

// Pictures holding an animation's frames, which are scaled one by one so that
// no frame's edge bleeds into the next.
struct Frames {
    std::string_view name;
    int count;
    bool stacked;  // top to bottom; otherwise side by side
};
constexpr Frames kFramedPictures[] = {{"banner_h.png", 3, true}, {"banner_v.png", 3, false}};

Frames framesOf(std::string_view name) {
    for (const Frames& f : kFramedPictures) {
        if (f.name == name) return f;
    }
    return {name, 1, true};
}

int scaledLength(int designLength, int percent) { return (designLength * percent + 50) / 100; }

// One frame of a picture of size `whole`, and a picture of frames of size `frame`.
QSize frameOf(QSize whole, const Frames& frames) {
    return frames.stacked ? QSize(whole.width(), whole.height() / frames.count)
                          : QSize(whole.width() / frames.count, whole.height());
}
QSize wholeOf(QSize frame, const Frames& frames) {
    return frames.stacked ? QSize(frame.width(), frame.height() * frames.count)
                          : QSize(frame.width() * frames.count, frame.height());
}
QSize scaledFrame(QSize designFrame, int percent) {
    return {scaledLength(designFrame.width(), percent), scaledLength(designFrame.height(), percent)};
}

QString resourcePath(std::string_view name, int percent) {
    QString file = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (percent != 100) {
        const qsizetype dot = file.lastIndexOf(u'.');
        file.insert(dot < 0 ? file.size() : dot, QStringLiteral("@%1").arg(percent));
    }
    return QStringLiteral(":/pictures/") + file;
}

// The file's bytes as compiled in: no copy unless the resource compiler packed them.
QByteArray resourceBytes(const QString& path) {
    const QResource resource(path);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

QPixmap drawing(const QString& path) { return QPixmap::fromImage(decodePng(resourceBytes(path))); }

bool isDrawnAt(std::string_view name, int percent) {
    return percent == 100 || QResource(resourcePath(name, percent)).isValid();
}

// The scale drawn for this picture nearest to percent; on a tie the larger,
// since shrinking keeps lines sharper than enlarging does.
int nearestDrawnPercent(std::string_view name, int percent) {
    int best = 100;
    for (const int drawn : kWindowScalePercents) {
        if (!isDrawnAt(name, drawn)) continue;
        const int distance = std::abs(drawn - percent);
        const int bestDistance = std::abs(best - percent);
        if (distance < bestDistance || (distance == bestDistance && drawn > best)) best = drawn;
    }
    return best;
}

QPixmap resampled(const QPixmap& drawn, QSize designSize, int percent, const Frames& frames) {
    const QSize drawnFrame = frameOf(drawn.size(), frames);
    const QSize frame = scaledFrame(frameOf(designSize, frames), percent);
    if (frame.isEmpty()) return {};
    if (frames.count == 1) return drawn.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPixmap out(wholeOf(frame, frames));
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < frames.count; ++i) {
        const QPoint from = frames.stacked ? QPoint(0, i * drawnFrame.height()) : QPoint(i * drawnFrame.width(), 0);
        const QPoint to = frames.stacked ? QPoint(0, i * frame.height()) : QPoint(i * frame.width(), 0);
        painter.drawPixmap(to, drawn.copy(QRect(from, drawnFrame))
                                   .scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return out;
}

void registerPictures() {
    static const bool loaded = (initPictures(), true);
    (void)loaded;
}

}  // namespace

QPixmap picture(std::string_view name, int scalePercent) {
    registerPictures();
    if (scalePercent < kMinPercent || scalePercent > kMaxPercent) return {};
    if (isDrawnAt(name, scalePercent)) return drawing(resourcePath(name, scalePercent));

    const int source = nearestDrawnPercent(name, scalePercent);
    const QPixmap drawn = drawing(resourcePath(name, source));
    const QSize designSize = pngSize(resourceBytes(resourcePath(name, 100)));
    if (drawn.isNull() || !designSize.isValid()) return {};
    return resampled(drawn, designSize, scalePercent, framesOf(name));
}

QSize pictureSize(std::string_view name, int scalePercent) {
    registerPictures();
    if (scalePercent < kMinPercent || scalePercent > kMaxPercent) return {};
    const QSize design = pngSize(resourceBytes(resourcePath(name, 100)));
    if (!design.isValid()) return {};
    const Frames frames = framesOf(name);
    const QSize frame = scaledFrame(frameOf(design, frames), scalePercent);
    return frame.isEmpty() ? QSize() : wholeOf(frame, frames);
}

DeferredPicture deferredPicture(std::string_view name, int scalePercent) {
    return DeferredPicture([name = std::string(name), scalePercent] { return picture(name, scalePercent); });
}

}  // namespace zentrel
