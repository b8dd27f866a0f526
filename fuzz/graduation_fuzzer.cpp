// The tick strip's paint with every field of the strip arbitrary, strips up to
// 4000 pixels long, over a canvas with fixed text metrics.
//
// Properties: no undefined behaviour; every tick lies on the strip and every text
// near it (a number may start just before the strip and reach into it); every text
// is a whole number; the count written back is positive whenever the custom unit
// was drawn from a count that was not.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/ruler/graduation.h"
#include "fuzz/fuzz_input.h"

using namespace zentrel;
using zentrel::fuzz::check;

namespace {

// Keeps no list of what it draws (a slow strip draws millions of ticks) but checks each call.
class CheckingCanvas : public Canvas {
public:
    explicit CheckingCanvas(const TickStrip& strip) : m_strip(strip) {}

    void setBrushClear() override {}
    void setFont(const FontSpec&) override {}
    void setPenColor(Color color) override {
        m_pen = color;
        ++m_penChanges;  // the graduation's colour, then the marks' and back
    }
    Color penColor() const override { return m_pen; }
    int textHeight(std::string_view) override { return 11; }
    int textWidth(std::string_view text) override { return 5 * static_cast<int>(text.size()); }
    void textOut(int x, int y, std::string_view text) override {
        check(!text.empty(), "a number has digits");
        for (std::size_t i = 0; i < text.size(); ++i) {
            check((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-' && text.size() > 1), "a number");
        }
        check(overlaps(int64_t{x} - kTextMargin, int64_t{y} - kTextMargin, int64_t{x} + textWidth(text) + kTextMargin,
                       int64_t{y} + 11 + kTextMargin),
              "texts lie near the strip");
    }
    void moveTo(int x, int y) override {
        m_x = x;
        m_y = y;
    }
    void lineTo(int x, int y) override {
        if (m_penChanges == 1) {  // the graduation; marks go where they were made
            check(overlaps(std::min(m_x, x), std::min(m_y, y), int64_t{std::max(m_x, x)} + 1,
                           int64_t{std::max(m_y, y)} + 1),
                  "ticks lie on the strip");
        }
    }

private:
    // Two text heights and two digits, and 2: how far past the strip a number's box may start.
    static constexpr int64_t kTextMargin = 2 * (11 + 5) + 2;

    bool overlaps(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
        return left < m_strip.width && right > 0 && top < m_strip.height && bottom > 0;
    }

    const TickStrip& m_strip;
    Color m_pen = 0;
    int m_penChanges = 0;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    TickStrip strip;
    strip.width = in.take<uint16_t>() % 4001;
    strip.height = in.take<uint16_t>() % 4001;
    strip.vertical = in.takeBool();
    const auto units = in.take<uint8_t>();
    strip.scale.units = UnitChecks{(units & 1) != 0, (units & 2) != 0, (units & 4) != 0, (units & 8) != 0};
    strip.scale.FScreenPPI = in.take<int32_t>();
    strip.scale.FZoom = in.take<float>();
    strip.scale.FUnitPixels = in.take<int32_t>();
    strip.scale.FDivisions = in.take<int32_t>();
    strip.scale.FLabelStep = in.take<int32_t>();
    strip.scale.font.sizePt = in.take<int32_t>();
    strip.scale.font.color = in.take<uint32_t>();
    strip.markColor = in.take<uint32_t>();
    for (int marks = in.take<uint8_t>() % 8; marks > 0; --marks) strip.marks.push_back(in.take<int32_t>());

    CheckingCanvas canvas(strip);
    const StripWriteBack back = paintTickStrip(canvas, strip);
    if (strip.scale.units.custom && strip.scale.FDivisions <= 0) {
        check(back.divisions == 1, "a count that is not positive is drawn as 1");
    } else {
        check(back.divisions == strip.scale.FDivisions, "a drawable count is kept");
    }
    return 0;
}
