// The strip's bounded paint against its plain definition, pixel for pixel, on the
// Qt canvas the ruler paints with.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/ruler/graduation.h"
#include "tests/support/random_strips.h"
#include "ui/platform/qt_canvas.h"

namespace zentrel {
namespace {

constexpr UnitChecks kInches = UnitChecks::only(Unit::Inches);
constexpr UnitChecks kPixels = UnitChecks::only(Unit::Pixels);
constexpr UnitChecks kCm = UnitChecks::only(Unit::Centimetres);
constexpr UnitChecks kCustom = UnitChecks::only(Unit::Custom);

// What lies beneath the strip: every pixel different, so that anything blended
// or painted in a wrong colour shows.
QImage beneath(int width, int height) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(200 + x % 50, 150 + y % 100, (x * 7 + y) % 256));
    }
    return image;
}

enum class Drawing { Bounded, EveryOperation };

// The bounded paint as the window paints it: its texts kept from paint to paint in `texts`.
QImage paint(const TickStrip& strip, Drawing drawing, TextPictures* texts = nullptr) {
    QImage image = beneath(strip.width, strip.height);
    QPainter painter(&image);
    QtCanvas canvas(painter, 96, texts);
    if (drawing == Drawing::Bounded) {
        (void)paintTickStrip(canvas, strip);
    } else {
        (void)paintTickStripEveryOperation(canvas, strip);
    }
    return image;
}

// The first differing pixel, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "none";
}

struct Case {
    std::string name;
    UnitChecks units;
    float zoom = 1.0f;
    int width = 477, height = 27;
    bool vertical = false;
    int32_t unitPixels = 96, divisions = 16, labelStep = 1;
    FontSpec font{};
};

TickStrip stripOf(const Case& c) {
    TickStrip s;
    s.width = c.width;
    s.height = c.height;
    s.vertical = c.vertical;
    s.scale.units = c.units;
    s.scale.FZoom = c.zoom;
    s.scale.FUnitPixels = c.unitPixels;
    s.scale.FDivisions = c.divisions;
    s.scale.FLabelStep = c.labelStep;
    s.scale.font = c.font;
    s.marks = {5, (c.vertical ? c.height : c.width) / 3, 5};
    s.markColor = 0x00FF00;
    return s;
}

void expectSamePixels(const TickStrip& s, const std::string& name) {
    SCOPED_TRACE(name);
    const QImage all = paint(s, Drawing::EveryOperation);
    const QImage bounded = paint(s, Drawing::Bounded);
    EXPECT_TRUE(all == bounded) << "first difference at " << firstDifference(all, bounded);
    // As the window paints: texts measured and drawn once, then reused.
    TextPictures texts;
    for (const char* time : {"first paint", "later paint"}) {
        const QImage kept = paint(s, Drawing::Bounded, &texts);
        EXPECT_TRUE(all == kept) << time << ", texts kept: first difference at " << firstDifference(all, kept);
    }
}

void expectSamePixels(const Case& c) { expectSamePixels(stripOf(c), c.name); }

FontSpec font(const char* name, int32_t sizePt, bool bold = false, bool italic = false, bool underline = false,
              bool strikeOut = false) {
    return FontSpec{name, sizePt, 0x202020, bold, italic, underline, strikeOut};
}

TEST(BoundedPaint, TypicalScalesPaintWhatEveryOperationPaints) {
    std::vector<Case> cases;
    for (const bool vertical : {false, true}) {
        const int w = vertical ? 27 : 477;
        const int h = vertical ? 477 : 27;
        const std::string o = vertical ? "standing, " : "lying, ";
        for (const float zoom : {1.0f, 0.75f, 0.5f, 0.25f, 0.33f, 10.0f}) {
            const std::string z = std::to_string(zoom);
            cases.push_back({o + "inches " + z, kInches, zoom, w, h, vertical});
            cases.push_back({o + "pixels " + z, kPixels, zoom, w, h, vertical});
            cases.push_back({o + "centimetres " + z, kCm, zoom, w, h, vertical});
            cases.push_back({o + "custom 50 px in 5, numbered every 10th " + z, kCustom, zoom, w, h, vertical, 50, 5, 10});
            cases.push_back({o + "custom, every tick numbered " + z, kCustom, zoom, w, h, vertical, 96, 16, 1});
        }
        cases.push_back({o + "long group at 1000 %", kInches, 10.0f, vertical ? 27 : 2300, vertical ? 2300 : 27, vertical});
        cases.push_back({o + "no unit", {}, 1.0f, w, h, vertical});
    }
    for (const Case& c : cases) expectSamePixels(c);
}

// Scales where many numbers fall on one spot, small enough for the plain drawing.
TEST(BoundedPaint, DenseScalesPaintWhatEveryOperationPaints) {
    const Case cases[] = {
        {"inches 1 %", kInches, 0.01f},
        {"pixels 1 %", kPixels, 0.01f, 120},
        {"centimetres 2 %", kCm, 0.02f},
        {"custom 1 px in 2 at 1 %, every tick numbered", kCustom, 0.01f, 60, 27, false, 1, 2, 1},
        {"custom 1 px at 1 %, every third unit numbered", kCustom, 0.01f, 60, 27, false, 1, 1, 3},
        {"custom 1 px in 20 at 2 %, every unit numbered", kCustom, 0.02f, 60, 27, false, 1, 20, 20},
        {"custom 3 px in 4 at 5 %, numbered every 7th", kCustom, 0.05f, 120, 27, false, 3, 4, 7},
        {"standing, custom 1 px in 2 at 1 %", kCustom, 0.01f, 27, 60, true, 1, 2, 1},
        {"standing, inches 2 %", kInches, 0.02f, 27, 477, true},
        {"five-digit numbers at 1 %", kCustom, 0.01f, 250, 27, false, 1, 1, 1},
    };
    for (const Case& c : cases) expectSamePixels(c);
}

// Fonts set their digits at fractions of a pixel, lean, overhang their boxes,
// draw lines across the text, or give their digits different widths.
TEST(BoundedPaint, ScaleFontsPaintWhatEveryOperationPaints) {
    const FontSpec fonts[] = {
        font("Arial", 8),
        font("Arial", 11, true, true),
        font("DejaVu Sans", 9, true),
        font("DejaVu Serif", 14, false, true),
        font("Liberation Serif", 10, false, false, true),
        font("Liberation Mono", 7, false, false, false, true),
        font("Z003", 20, false, true),
        font("Arial", 40),
        font("D050000L", 9),  // digits of different widths
        font("Arial", 300),   // numbers far wider than the strip is thick
        font("Arial", INT32_MIN),
    };
    for (const FontSpec& f : fonts) {
        for (const bool vertical : {false, true}) {
            const float zoom = f.name == "D050000L" ? 0.1f : 0.02f;
            Case dense{f.name + " dense", kCustom, zoom, vertical ? 40 : 90, vertical ? 90 : 40, vertical, 1, 3, 3};
            dense.font = f;
            expectSamePixels(dense);
            Case ordinary{f.name + " pixels", kPixels, 1.0f, vertical ? 40 : 477, vertical ? 477 : 40, vertical};
            ordinary.font = f;
            expectSamePixels(ordinary);
        }
    }
}

TEST(BoundedPaint, RandomScalesPaintWhatEveryOperationPaints) {
    std::mt19937 random(7041);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const char* const families[] = {"Arial", "DejaVu Sans", "Liberation Serif", "Liberation Mono"};
    for (int i = 0; i < 60; ++i) {
        TickStrip s = test::randomStrip(random, 100000, 8000);  // few numbers for the plain drawing
        s.scale.font = font(families[pick(0, 3)], pick(0, 3) == 0 ? pick(5, 30) : 7, pick(0, 3) == 0, pick(0, 3) == 0,
                      pick(0, 5) == 0);
        expectSamePixels(s, "random " + std::to_string(i) + ": " + test::describe(s));
    }
}

}  // namespace
}  // namespace zentrel
