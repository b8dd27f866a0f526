#include "ui/widgets/pictures.h"

#include <QDir>

// The resources live in a static library; a linker keeps them only when
// something names their initialiser, which must be called outside any namespace.
static void initPictures() { Q_INIT_RESOURCE(resources); }

namespace zentrel {

QPixmap picture(std::string_view name) {
    static const bool loaded = (initPictures(), true);
    (void)loaded;
    return QPixmap(QString(":/pictures/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace zentrel
