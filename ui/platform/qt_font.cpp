#include "ui/platform/qt_font.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

namespace zentrel {
namespace {
constexpr int kMaxFontPixels = 1000;  // a hand-edited size beyond this shows at this size
}

QFont toQFont(const FontSpec& font) {
    QFont q(QString::fromStdString(font.name));
    if (font.sizePt > 0) q.setPointSize(std::min(font.sizePt, kMaxFontPixels));
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    return q;
}

int fontPixelHeight(int32_t sizePt, int32_t screenPpi) {
    // size * ppi / 72 rounded half away from zero, in 64 bits.
    const int64_t product = std::llabs(static_cast<int64_t>(sizePt) * screenPpi);
    const int64_t pixels = (product + 36) / 72;
    if (pixels < 1) return 1;
    return static_cast<int>(std::min<int64_t>(pixels, kMaxFontPixels));
}

QColor toQColor(Color color) { return QColor(redOf(color), greenOf(color), blueOf(color)); }

Color fromQColor(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

}  // namespace zentrel
