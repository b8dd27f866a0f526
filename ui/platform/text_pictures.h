#pragma once
// The scale's texts measured and drawn once, then reused from paint to paint.
// Texts are drawn unantialiased in one colour at whole pixels, so a text's
// pixels are the same set wherever it stands: its picture, drawn once by the
// painter, is the text itself at any place, clipped where the text would be.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;

namespace zentrel {

class TextPictures {
public:
    // The texts to come are in `font` and `colour`; other ones than before empty the store.
    void use(const QFont& font, QRgb colour);

    // What QFontMetrics::horizontalAdvance() gives for the text.
    [[nodiscard]] int width(std::string_view text);
    // Paints what QPainter::drawText() paints for the text with its box's top-left at x, y.
    void draw(QPainter& painter, int x, int y, std::string_view text);

    [[nodiscard]] std::size_t size() const { return m_texts.size(); }

private:
    struct Text {
        int width = -1;      // not measured yet
        bool drawn = false;  // picture taken
        QImage picture;      // its pixels in the colour, transparent elsewhere; null when none
        QPoint offset;       // of the picture from the box's top-left
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    Text& entry(std::string_view text);
    void takePicture(Text& t, std::string_view text) const;

    QFont m_font;
    QRgb m_colour = 0;
    bool m_bound = false;
    bool m_pictures = false;  // fonts too large to keep pictures of are drawn each time
    std::unordered_map<std::string, Text, Hash, std::equal_to<>> m_texts;
};

}  // namespace zentrel
