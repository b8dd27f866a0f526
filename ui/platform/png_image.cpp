#include "ui/platform/png_image.h"

#include <png.h>

#include <QSysInfo>
#include <climits>

namespace zentrel {
namespace {

// libpng's simplified reader over memory, freed however it ends.
struct PngReader {
    png_image image{};
    explicit PngReader(QByteArrayView data) {
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, data.data(), static_cast<size_t>(data.size()))) {
            image.width = image.height = 0;
        }
    }
    ~PngReader() { png_image_free(&image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    [[nodiscard]] bool valid() const {
        return image.width > 0 && image.height > 0 && image.width <= INT_MAX / 4 && image.height <= INT_MAX;
    }
};

}  // namespace

QImage decodePng(QByteArrayView data) {
    PngReader reader(data);
    if (!reader.valid()) return {};
    const bool alpha = (reader.image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // B, G, R, A in memory is QImage's 32-bit layout on a little-endian machine,
    // A, R, G, B on a big-endian one; an opaque file's alpha is filled with 0xff.
    reader.image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage out(static_cast<int>(reader.image.width), static_cast<int>(reader.image.height),
               alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull()) return {};
    if (!png_image_finish_read(&reader.image, nullptr, out.bits(), static_cast<png_int_32>(out.bytesPerLine()),
                               nullptr)) {
        return {};
    }
    return out;
}

QSize pngSize(QByteArrayView data) {
    PngReader reader(data);
    if (!reader.valid()) return {};
    return {static_cast<int>(reader.image.width), static_cast<int>(reader.image.height)};
}

}  // namespace zentrel
