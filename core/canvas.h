#pragma once
// What the ruler draws with: a small canvas with one font, one pen colour, text
// metrics, text placement and 1-pixel line segments.

#include <cstdint>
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

};

}  // namespace zentrel
