#include "ui/platform/qt_canvas.h"
#include "ui/platform/qt_font.h"

#include <QImage>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace zentrel {
namespace {

QImage blank() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(QtCanvas, LinesStopShortOfTheirEndPoint) {
    QImage image = blank();
    {
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        canvas.setPenColor(rgb(255, 0, 0));
        canvas.moveTo(5, 17);
        canvas.lineTo(5, 27);  // rows 17..26
        canvas.moveTo(10, 3);
        canvas.lineTo(20, 3);  // columns 10..19
        canvas.moveTo(30, 5);
        canvas.lineTo(30, 5);  // nothing
        canvas.moveTo(35, 20);
        canvas.lineTo(35, 10);  // upwards: rows 20..11
    }
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(image.pixel(5, 16), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 17), red);
    EXPECT_EQ(image.pixel(5, 26), red);
    EXPECT_EQ(image.pixel(5, 27), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(10, 3), red);
    EXPECT_EQ(image.pixel(19, 3), red);
    EXPECT_EQ(image.pixel(20, 3), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(30, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(35, 20), red);
    EXPECT_EQ(image.pixel(35, 11), red);
    EXPECT_EQ(image.pixel(35, 10), qRgb(255, 255, 255));
}

TEST(QtCanvas, TextIsSolidAndRepaintingItChangesNothing) {
    FontSpec font;  // Arial 7 pt grey
    const auto paint = [&](QImage& image, int times) {
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        canvas.setBrushClear();
        canvas.setFont(font);
        canvas.setPenColor(font.color);
        for (int i = 0; i < times; ++i) canvas.textOut(2, 2, "10");
    };
    QImage once = blank();
    QImage twice = blank();
    paint(once, 1);
    paint(twice, 2);
    EXPECT_EQ(once, twice);
    int inked = 0;
    for (int y = 0; y < once.height(); ++y) {
        for (int x = 0; x < once.width(); ++x) {
            const QRgb p = once.pixel(x, y);
            if (p == qRgb(255, 255, 255)) continue;
            ++inked;
            EXPECT_EQ(p, qRgb(0x80, 0x80, 0x80)) << x << ',' << y;
        }
    }
    EXPECT_GT(inked, 5);
}

TEST(QtCanvas, ScaleFontFollowsTheScreensResolution) {
    struct Case { int32_t sizePt; int32_t ppi; int want; };
    for (const Case& c : {Case{7, 96, 9}, Case{7, 120, 12}, Case{8, 96, 11}, Case{12, 96, 16},
                          Case{0, 96, 1}, Case{-7, 96, 9}, Case{INT32_MAX, 96, 1000}}) {
        SCOPED_TRACE(c.sizePt);
        EXPECT_EQ(fontPixelHeight(c.sizePt, c.ppi), c.want);
    }
    QImage image = blank();
    QPainter painter(&image);
    QtCanvas canvas(painter, 96);
    canvas.setFont(FontSpec{});
    // Arial resolves to a font with its metrics: 9 pixels, 5 per digit.
    EXPECT_EQ(canvas.textWidth("0"), 5);
    EXPECT_EQ(canvas.textWidth("10"), 10);
    EXPECT_EQ(canvas.textHeight("0"), 10);
}

// Level lines wait in a mask and are drawn at once: pixel for pixel what
// QPainter draws, line by line, with the same pen, and in the order of the pens.
TEST(QtCanvas, LevelLinesPaintWhatThePainterPaints) {
    struct Line { int x0, y0, x1, y1; };
    // Ticks side by side, as long or not, and rows one under the other.
    const Line lines[] = {{5, 17, 5, 27},    {6, 17, 6, 27},    {7, 17, 7, 27},  {8, 19, 8, 27},    {9, 17, 9, 27},
                          {35, 20, 35, 10},  {36, 20, 36, 10},  {10, 3, 20, 3},  {10, 4, 20, 4},    {20, 6, 10, 6},
                          {-3, 8, 4, 8},     {38, 2, 45, 2},    {1, -5, 1, 4},   {2, 25, 2, 40},    {12, 12, 13, 12},
                          {-9, 9, -2, 9},    {0, 0, 0, 0},      {39, 29, 39, 28}, {14, 29, 14, 31}, {15, 29, 15, 31}};
    const auto patterned = [] {
        QImage image = blank();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, 100));
        }
        return image;
    };
    QImage canvasImage = patterned();
    QImage painterImage = patterned();
    {
        QPainter painter(&canvasImage);
        QtCanvas canvas(painter, 96);
        QPainter plain(&painterImage);
        plain.setRenderHint(QPainter::Antialiasing, false);
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            const Line& l = lines[i];
            const Color color = i / 4 % 3 == 0 ? rgb(255, 0, 0) : i / 4 % 3 == 1 ? rgb(0, 0, 255) : rgb(0, 160, 0);
            if (i % 4 == 0) canvas.setPenColor(color);  // four lines to a pen
            canvas.moveTo(l.x0, l.y0);
            canvas.lineTo(l.x1, l.y1);
            QPen pen(toQColor(color));
            pen.setCapStyle(Qt::SquareCap);
            plain.setPen(pen);
            // The end point itself is left out.
            const int dx = (l.x1 > l.x0) - (l.x1 < l.x0);
            const int dy = (l.y1 > l.y0) - (l.y1 < l.y0);
            if (dx != 0 || dy != 0) plain.drawLine(l.x0, l.y0, l.x1 - dx, l.y1 - dy);
        }
    }
    EXPECT_EQ(canvasImage, painterImage);
}

}  // namespace
}  // namespace zentrel
