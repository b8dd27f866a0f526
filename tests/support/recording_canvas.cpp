#include "tests/support/recording_canvas.h"

namespace zentrel::test {

std::ostream& operator<<(std::ostream& out, const Op& op) {
    static const char* const kNames[] = {"BrushClear", "Font", "Pen", "TextHeight",
                                         "TextWidth",  "TextOut", "MoveTo", "LineTo"};
    return out << kNames[static_cast<int>(op.kind)] << '(' << op.x << ',' << op.y << ",\"" << op.text << "\","
               << std::hex << op.color << std::dec << ')';
}

std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << '(' << s.x0 << ',' << s.y0 << ")-(" << s.x1 << ',' << s.y1 << ")#" << std::hex << s.color
               << std::dec;
}

std::ostream& operator<<(std::ostream& out, const Text& t) {
    return out << '"' << t.text << "\"@" << t.x << ',' << t.y;
}

Op textOut(int x, int y, std::string text) { return Op{Op::Kind::TextOut, x, y, std::move(text), 0}; }
Op moveTo(int x, int y) { return Op{Op::Kind::MoveTo, x, y, {}, 0}; }
Op lineTo(int x, int y) { return Op{Op::Kind::LineTo, x, y, {}, 0}; }
Op pen(Color color) { return Op{Op::Kind::Pen, 0, 0, {}, color}; }

void RecordingCanvas::setBrushClear() { ops.push_back({Op::Kind::BrushClear, 0, 0, {}, 0}); }
void RecordingCanvas::setFont(const FontSpec& font) { ops.push_back({Op::Kind::Font, 0, 0, font.name, font.color}); }
void RecordingCanvas::setPenColor(Color color) {
    m_pen = color;
    ops.push_back(pen(color));
}
int RecordingCanvas::textHeight(std::string_view text) {
    ops.push_back({Op::Kind::TextHeight, 0, 0, std::string(text), 0});
    return kTextHeight;
}
int RecordingCanvas::textWidth(std::string_view text) {
    ops.push_back({Op::Kind::TextWidth, 0, 0, std::string(text), 0});
    return kCharWidth * static_cast<int>(text.size());
}
void RecordingCanvas::textOut(int x, int y, std::string_view text) { ops.push_back(test::textOut(x, y, std::string(text))); }
void RecordingCanvas::moveTo(int x, int y) { ops.push_back(test::moveTo(x, y)); }
void RecordingCanvas::lineTo(int x, int y) { ops.push_back(test::lineTo(x, y)); }

std::vector<Segment> RecordingCanvas::segments() const {
    std::vector<Segment> out;
    Color color = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Op::Kind::Pen) color = ops[i].color;
        if (ops[i].kind == Op::Kind::LineTo && i > 0 && ops[i - 1].kind == Op::Kind::MoveTo) {
            out.push_back({ops[i - 1].x, ops[i - 1].y, ops[i].x, ops[i].y, color});
        }
    }
    return out;
}

std::vector<Text> RecordingCanvas::texts() const {
    std::vector<Text> out;
    for (const Op& op : ops) {
        if (op.kind == Op::Kind::TextOut) out.push_back({op.x, op.y, op.text});
    }
    return out;
}

}  // namespace zentrel::test
