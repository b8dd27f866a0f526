#pragma once
// What the ruler draws with: a small canvas with one font, one pen colour, text
// metrics, text placement and 1-pixel line segments.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentrel {

// 0x00BBGGRR, the colour values stored in the settings files.
using Color = uint32_t;

[[nodiscard]] constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
[[nodiscard]] constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
[[nodiscard]] constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
[[nodiscard]] constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r & 0xFF) | static_cast<Color>(g & 0xFF) << 8 | static_cast<Color>(b & 0xFF) << 16;
}

// The scale's font; the defaults are those of a ruler started without settings.
struct FontSpec {
    std::string name = "Arial";
    int32_t sizePt = 7;  // points; pixels follow the screen's pixels per inch
    Color color = 0x808080;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontSpec&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setBrushClear() = 0;  // texts leave what lies beneath them
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setPenColor(Color color) = 0;
    [[nodiscard]] virtual Color penColor() const = 0;
    [[nodiscard]] virtual int textHeight(std::string_view text) = 0;  // pixels
    [[nodiscard]] virtual int textWidth(std::string_view text) = 0;   // pixels
    virtual void textOut(int x, int y, std::string_view text) = 0;   // x, y: top-left of the text's box
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;  // paints up to, not including, (x, y)

    // Numbers piled on one spot. When a font sets every digit in one advance,
    // side by side, a text of digits paints exactly the union of its digits,
    // each drawn at its place; numbers of one length at one place can then be
    // drawn as, for each place, every digit that stands there.
    // True when this canvas's font does so: digitPileOut() may be used, and
    // every text of n digits is as wide and as high as any other.
    [[nodiscard]] virtual bool drawsDigitPiles() { return false; }
    // Paints the union of the texts of places.size() digits whose j-th digit is
    // in places[j] (bit d for the digit d), each with its box's top-left at x, y.
    // Here as at most ten texts that hold between them every digit at every place.
    virtual void digitPileOut(int x, int y, std::span<const uint16_t> places);
};

}  // namespace zentrel
