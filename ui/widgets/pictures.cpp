#include "ui/widgets/pictures.h"

#include <QDir>

// The resources live in a static library; a linker keeps them only when
// something names their initialiser, which must be called outside any namespace.
static void initPictures() { Q_INIT_RESOURCE(resources); }

namespace zentrel {

QPixmap picture(std::string_view name, int scalePercent) {
    static const bool loaded = (initPictures(), true);
    (void)loaded;
    const QPixmap design(QString(":/pictures/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (scalePercent == 100 || design.isNull()) return design;
    const auto px = [&](int length) { return (length * scalePercent + 50) / 100; };
    return design.scaled(px(design.width()), px(design.height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zentrel
