#include "ui/widgets/cursors.h"

#include <QBitmap>

namespace zentrel {

QCursor toQCursor(const CursorShape& shape) {
    // Rows of four bytes, most significant bit first; a mask bit makes the pixel show.
    uchar bits[32 * 4];
    for (int r = 0; r < 32; ++r) {
        for (int b = 0; b < 4; ++b) bits[r * 4 + b] = static_cast<uchar>(shape.rows[static_cast<std::size_t>(r)] >> (24 - 8 * b));
    }
    const QBitmap bitmap = QBitmap::fromData(QSize(32, 32), bits, QImage::Format_Mono);
    return QCursor(bitmap, bitmap, shape.hotX, shape.hotY);
}

QCursor CursorTable::cursor(int number) const {
    const auto it = m_cursors.find(number);
    return it == m_cursors.end() ? QCursor(Qt::ArrowCursor) : it->second;
}

}  // namespace zentrel
