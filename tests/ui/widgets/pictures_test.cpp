#include "ui/widgets/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <span>
#include <string_view>

namespace zentrel {
namespace {

// The window's pictures as designed: a banner is three frames of frameW x frameH.
struct Design {
    std::string_view name;
    int frameW, frameH;
    int framesAcross = 1, framesDown = 1;
};
constexpr Design kWindowPictures[] = {
    {"head.png", 256, 20},      {"vert_head.png", 29, 225},     {"rotate.png", 14, 15},
    {"calculator.png", 15, 15}, {"menu.png", 15, 15},           {"exit.png", 15, 15},
    {"grip.png", 15, 15},       {"back.png", 23, 51},           {"vert_back.png", 51, 25},
    {"banner_h.png", 112, 12, 1, 3}, {"banner_v.png", 12, 112, 3, 1},
};

// The layout's rounding, written out here rather than taken from the code under test.
int scaled(int length, int percent) { return (length * percent + 50) / 100; }

QSize sizeAt(const Design& d, int percent) {
    return {scaled(d.frameW, percent) * d.framesAcross, scaled(d.frameH, percent) * d.framesDown};
}

QImage argb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// FNV-1a over every pixel's red, green, blue and alpha, row by row.
std::uint64_t pixelHash(const QImage& image) {
    constexpr std::uint64_t kPrime = 1099511628211u;
    std::uint64_t h = 14695981039346656037u;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            for (const int channel : {qRed(p), qGreen(p), qBlue(p), qAlpha(p)}) {
                h ^= static_cast<std::uint8_t>(channel);
                h *= kPrime;
            }
        }
    }
    return h;
}

// Equal pixels, or within `tolerance` levels on every channel.
::testing::AssertionResult samePixels(const QImage& got, const QImage& want, int tolerance = 0) {
    if (got.size() != want.size()) {
        return ::testing::AssertionFailure() << "size " << got.width() << "x" << got.height() << ", not "
                                             << want.width() << "x" << want.height();
    }
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const QRgb g = got.pixel(x, y);
            const QRgb w = want.pixel(x, y);
            if (std::abs(qRed(g) - qRed(w)) > tolerance || std::abs(qGreen(g) - qGreen(w)) > tolerance ||
                std::abs(qBlue(g) - qBlue(w)) > tolerance || std::abs(qAlpha(g) - qAlpha(w)) > tolerance) {
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << g
                                                     << ", not " << w;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

double differingShare(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

TEST(Pictures, EveryPictureComesAtTheLayoutsSizeAtAnyScale) {
    // the drawn scales, and others between and beyond them
    const int others[] = {10, 50, 90, 110, 133, 160, 225, 350, 401, 1000};
    for (const Design& d : kWindowPictures) {
        for (const auto& percents : {std::span<const int>(kWindowScalePercents), std::span<const int>(others)}) {
            for (const int percent : percents) {
                SCOPED_TRACE(testing::Message() << d.name << " at " << percent << " %");
                EXPECT_EQ(picture(d.name, percent).size(), sizeAt(d, percent));
                EXPECT_EQ(pictureSize(d.name, percent), sizeAt(d, percent));  // told without decoding
            }
        }
    }
    // the icon has only its own sizes; a scale resamples it all the same
    EXPECT_EQ(picture("icon_32.png", 150).size(), QSize(48, 48));
}

// The 96-dpi window must not change by a pixel when the art is drawn anew:
// these are the pixels of the 1x pictures as they have always been.
TEST(Pictures, AtOneHundredPercentThePicturesAreTheDesignsPixelForPixel) {
    struct Case {
        std::string_view name;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {"head.png", 1600007638880495958u},
        {"vert_head.png", 17667627043176234340u},
        {"rotate.png", 1730267618733285895u},
        {"calculator.png", 15524100392972274141u},
        {"menu.png", 14036614624549217549u},
        {"exit.png", 16691545946216058051u},
        {"grip.png", 1230865459092307345u},
        {"back.png", 10217189258448372498u},
        {"vert_back.png", 14535552921970790422u},
        {"banner_h.png", 14310505084105112056u},
        {"banner_v.png", 7554217267667898248u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pixelHash(argb(picture(c.name))), c.hash);
    }
}

// Drawn anew, neither enlarged pixel by pixel nor blurred: at every drawn scale
// above 1x, a share of the pixels differ both from the 1x picture blown up to
// the same size and from it smoothly resampled (either lazy way gives 0 %).
// Flat plates differ least, 5 % at 1.25x: only their rims and bevels are redrawn.
TEST(Pictures, EachDrawnScaleIsDrawnAnewNotEnlarged) {
    constexpr double kMinShare = 0.03;
    for (const Design& d : kWindowPictures) {
        const QPixmap design = picture(d.name);
        for (const int percent : kWindowScalePercents) {
            if (percent == 100) continue;
            SCOPED_TRACE(testing::Message() << d.name << " at " << percent << " %");
            const QImage drawn = argb(picture(d.name, percent));
            for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
                const QImage enlarged = argb(design.scaled(drawn.size(), Qt::IgnoreAspectRatio, mode));
                EXPECT_GE(differingShare(drawn, enlarged), kMinShare)
                    << (mode == Qt::FastTransformation ? "blown up" : "resampled");
            }
        }
    }
}

// Between the drawn scales: the nearest drawing, the larger on a tie, resampled.
TEST(Pictures, BetweenDrawnScalesTheNearestDrawingIsResampled) {
    struct Case {
        int percent;
        int nearest;
    };
    for (const Case& c : {Case{90, 100}, Case{110, 100}, Case{113, 125}, Case{137, 125}, Case{138, 150},
                          Case{225, 250}, Case{350, 400}, Case{600, 400}}) {
        SCOPED_TRACE(testing::Message() << c.percent << " % from " << c.nearest << " %");
        const QPixmap got = picture("head.png", c.percent);
        const QPixmap want = picture("head.png", c.nearest)
                                 .scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_TRUE(samePixels(argb(got), argb(want)));
    }
}

// A banner's frames are resampled one by one, each into its own slot of the
// scaled frame size (the rounding of the whole picture's size would shift them),
// and no frame's edge bleeds into the next. Resampling one frame alone differs
// from it by the rounding of the two resampling paths, a few levels.
TEST(Pictures, ABannerIsResampledFrameByFrame) {
    for (const Design& d : kWindowPictures) {
        if (d.framesAcross * d.framesDown == 1) continue;
        SCOPED_TRACE(d.name);
        const QImage got = argb(picture(d.name, 110));
        const QImage drawn = argb(picture(d.name));
        const QSize frame(scaled(d.frameW, 110), scaled(d.frameH, 110));
        for (int i = 0; i < 3; ++i) {
            const QPoint designAt = d.framesDown == 3 ? QPoint(0, i * d.frameH) : QPoint(i * d.frameW, 0);
            const QPoint at = d.framesDown == 3 ? QPoint(0, i * frame.height()) : QPoint(i * frame.width(), 0);
            const QImage want = drawn.copy(QRect(designAt, QSize(d.frameW, d.frameH)))
                                    .scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_TRUE(samePixels(got.copy(QRect(at, frame)), want, 3)) << "frame " << i;
        }
    }
}

TEST(Pictures, UnknownNamesAndUnreasonableScalesGiveNoPicture) {
    EXPECT_TRUE(picture("nothing.png").isNull());
    EXPECT_FALSE(pictureSize("nothing.png").isValid());
    EXPECT_FALSE(pictureSize("head.png", 1).isValid());
    EXPECT_FALSE(pictureSize("head.png", 0).isValid());
    EXPECT_TRUE(picture("nothing.png", 150).isNull());
    EXPECT_TRUE(picture("nothing.png", 133).isNull());
    EXPECT_TRUE(picture("head.png", 1).isNull());  // 3 x 0 pixels: nothing to draw
    for (const int percent : {0, -100, 1001, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(percent);
        EXPECT_TRUE(picture("head.png", percent).isNull());
    }
}

}  // namespace
}  // namespace zentrel
