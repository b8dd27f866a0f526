#include "ui/widgets/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>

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

QString resourcePath(std::string_view name, int percent) {
    QString file = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (percent != 100) {
        const qsizetype dot = file.lastIndexOf(u'.');
        file.insert(dot < 0 ? file.size() : dot, QStringLiteral("@%1").arg(percent));
    }
    return QStringLiteral(":/pictures/") + file;
}

bool isDrawnAt(std::string_view name, int percent) {
    return percent == 100 || QFile::exists(resourcePath(name, percent));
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
    const QSize designFrame = frames.stacked ? QSize(designSize.width(), designSize.height() / frames.count)
                                             : QSize(designSize.width() / frames.count, designSize.height());
    const QSize drawnFrame = frames.stacked ? QSize(drawn.width(), drawn.height() / frames.count)
                                            : QSize(drawn.width() / frames.count, drawn.height());
    const QSize frame(scaledLength(designFrame.width(), percent), scaledLength(designFrame.height(), percent));
    if (frame.isEmpty()) return {};
    if (frames.count == 1) return drawn.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPixmap out(frames.stacked ? QSize(frame.width(), frame.height() * frames.count)
                               : QSize(frame.width() * frames.count, frame.height()));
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

}  // namespace

QPixmap picture(std::string_view name, int scalePercent) {
    static const bool loaded = (initPictures(), true);
    (void)loaded;
    if (scalePercent < kMinPercent || scalePercent > kMaxPercent) return {};
    if (isDrawnAt(name, scalePercent)) return QPixmap(resourcePath(name, scalePercent));

    const int source = nearestDrawnPercent(name, scalePercent);
    const QPixmap drawn(resourcePath(name, source));
    const QSize designSize = QImageReader(resourcePath(name, 100)).size();
    if (drawn.isNull() || !designSize.isValid()) return {};
    return resampled(drawn, designSize, scalePercent, framesOf(name));
}

}  // namespace zentrel
