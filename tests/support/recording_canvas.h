#pragma once
// A canvas that records each call as a value, with fixed text metrics: every
// text is 11 pixels high and 5 pixels wide per character.

#include <ostream>
#include <string>
#include <vector>

#include "core/canvas.h"

namespace zentrel::test {

struct Op {
    enum class Kind { BrushClear, Font, Pen, TextHeight, TextWidth, TextOut, MoveTo, LineTo };
    Kind kind;
    int x = 0;
    int y = 0;
    std::string text;  // texts; the font name for Font
    Color color = 0;   // Pen
    bool operator==(const Op&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Op& op);

Op textOut(int x, int y, std::string text);
Op moveTo(int x, int y);
Op lineTo(int x, int y);
Op pen(Color color);

// A tick or a mark as drawn: a move followed by a line.
struct Segment {
    int x0, y0, x1, y1;
    Color color;
    bool operator==(const Segment&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Segment& s);

struct Text {
    int x, y;
    std::string text;
    bool operator==(const Text&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Text& t);

class RecordingCanvas : public Canvas {
public:
    static constexpr int kTextHeight = 11;
    static constexpr int kCharWidth = 5;

    void setBrushClear() override;
    void setFont(const FontSpec& font) override;
    void setPenColor(Color color) override;
    Color penColor() const override { return m_pen; }
    int textHeight(std::string_view text) override;
    int textWidth(std::string_view text) override;
    void textOut(int x, int y, std::string_view text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

    std::vector<Op> ops;
    [[nodiscard]] std::vector<Segment> segments() const;
    [[nodiscard]] std::vector<Text> texts() const;

private:
    Color m_pen = 0;
};

}  // namespace zentrel::test
