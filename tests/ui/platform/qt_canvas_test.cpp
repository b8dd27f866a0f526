#include "ui/platform/qt_canvas.h"
#include "ui/platform/qt_font.h"

#include <QImage>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zentrel
