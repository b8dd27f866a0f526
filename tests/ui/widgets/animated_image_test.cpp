#include "ui/widgets/animated_image.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <ostream>
#include <vector>

namespace zentrel {

// Readable parameter names in the test list; found by argument-dependent lookup.
static void PrintTo(AnimatedImage::FrameOrientation orientation, std::ostream* out) {
    *out << (orientation == AnimatedImage::FrameOrientation::Vertical ? "Vertical" : "Horizontal");
}

namespace {

using Orientation = AnimatedImage::FrameOrientation;

constexpr int kFrame = 20;   // frames are 20 x 20
constexpr int kWidget = 40;  // in a 40 x 40 widget: a 10-pixel grey border around the frame
const QColor kFrameColours[] = {Qt::red, Qt::green, Qt::blue};
constexpr int kGenerousWaitMs = 5000;  // only ever reached when the test fails

QPixmap threeFrames(Orientation orientation) {
    const bool vertical = orientation == Orientation::Vertical;
    QPixmap picture(vertical ? kFrame : 3 * kFrame, vertical ? 3 * kFrame : kFrame);
    QPainter painter(&picture);
    for (int i = 0; i < 3; ++i) {
        const QRect frame = vertical ? QRect(0, i * kFrame, kFrame, kFrame) : QRect(i * kFrame, 0, kFrame, kFrame);
        painter.fillRect(frame, kFrameColours[i]);
    }
    return picture;
}

void prepare(AnimatedImage& image, Orientation orientation) {
    image.setFrameOrientation(orientation);
    image.setPicture(threeFrames(orientation));
    image.resize(kWidget, kWidget);
}

// Every pixel: the frame's colour in the centred 20 x 20 square, grey elsewhere.
::testing::AssertionResult showsFrame(AnimatedImage& image, int index) {
    const QImage shot = image.grab().toImage();
    const QRect centre((kWidget - kFrame) / 2, (kWidget - kFrame) / 2, kFrame, kFrame);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor expected = centre.contains(x, y) ? kFrameColours[index] : AnimatedImage::kBackground;
            if (shot.pixelColor(x, y) != expected) {
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is "
                                                     << shot.pixelColor(x, y).name().toStdString() << ", not "
                                                     << expected.name().toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class AnimatedImageTest : public ::testing::TestWithParam<Orientation> {};

TEST_P(AnimatedImageTest, ShowsEachFrameCentredOnGrey) {
    AnimatedImage image;
    prepare(image, GetParam());
    EXPECT_EQ(image.sizeHint(), QSize(kFrame, kFrame));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        image.setGlyphNum(i);  // shown at once: grab() paints right now
        EXPECT_TRUE(showsFrame(image, i));
    }
}

TEST_P(AnimatedImageTest, SteppingWhileActiveWrapsToTheFirstFrame) {
    AnimatedImage image;
    prepare(image, GetParam());
    image.setInterval(5);
    QSignalSpy changes(&image, &AnimatedImage::glyphNumChanged);
    image.setActive(true);
    EXPECT_TRUE(image.isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.count() >= 4; }, kGenerousWaitMs));
    image.setActive(false);
    std::vector<int> seen;
    for (const QList<QVariant>& change : changes) seen.push_back(change.at(0).toInt());
    ASSERT_GE(seen.size(), 4u);
    seen.resize(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

TEST_P(AnimatedImageTest, StoppingKeepsTheCurrentFrame) {
    AnimatedImage image;
    prepare(image, GetParam());
    image.setInterval(5);
    image.setActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image.glyphNum() == 2; }, kGenerousWaitMs));
    image.setActive(false);
    EXPECT_FALSE(image.isActive());
    QTest::qWait(50);  // ten intervals: a running timer would have moved on
    EXPECT_EQ(image.glyphNum(), 2);
    EXPECT_TRUE(showsFrame(image, 2));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, AnimatedImageTest,
                         ::testing::Values(Orientation::Vertical, Orientation::Horizontal),
                         [](const ::testing::TestParamInfo<Orientation>& param) {
                             return param.param == Orientation::Vertical ? "Vertical" : "Horizontal";
                         });

TEST(AnimatedImage, Defaults) {
    const AnimatedImage image;
    EXPECT_EQ(image.numGlyphs(), 3);
    EXPECT_EQ(image.interval(), 150);
    EXPECT_FALSE(image.isActive());
    EXPECT_EQ(image.glyphNum(), 0);
}

TEST(AnimatedImage, OutOfRangeValuesAreBroughtIntoRange) {
    AnimatedImage image;
    prepare(image, Orientation::Vertical);
    image.setGlyphNum(7);
    EXPECT_EQ(image.glyphNum(), 2);
    image.setGlyphNum(-1);
    EXPECT_EQ(image.glyphNum(), 0);

    image.setGlyphNum(2);
    image.setNumGlyphs(0);  // one frame: the whole picture, and the only frame to show
    EXPECT_EQ(image.numGlyphs(), 1);
    EXPECT_EQ(image.glyphNum(), 0);
    EXPECT_EQ(image.frameRect(0), QRect(0, 0, kFrame, 3 * kFrame));

    image.setInterval(0);
    EXPECT_EQ(image.interval(), 1);
}

TEST(AnimatedImage, DoubleClickIsSignalledAndASingleClickIsNot) {
    AnimatedImage image;
    prepare(image, Orientation::Vertical);
    QSignalSpy doubleClicks(&image, &AnimatedImage::doubleClicked);
    QTest::mouseClick(&image, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(doubleClicks.count(), 0);
    QTest::mouseDClick(&image, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST(AnimatedImage, TheOwnersTooltipIsShown) {
    AnimatedImage image;
    prepare(image, Orientation::Vertical);
    image.setToolTip("Visit the site");
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    QHelpEvent help(QEvent::ToolTip, QPoint(20, 20), image.mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&image, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kGenerousWaitMs));
    EXPECT_EQ(QToolTip::text(), "Visit the site");
    QToolTip::hideText();
}

}  // namespace
}  // namespace zentrel
