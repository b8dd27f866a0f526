#include "ui/widgets/pictures.h"

#include <QDir>

// The resources live in a static library; a linker keeps them only when
// something names their initialiser, which must be called outside any namespace.
static void initPictures() { Q_INIT_RESOURCE(resources); }

namespace zentrel {

QPixmap picture(const char* name) {
    static const bool loaded = (initPictures(), true);
    (void)loaded;
    return QPixmap(QString(":/pictures/") + name);
}

}  // namespace zentrel
