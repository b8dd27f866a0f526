// What a readout firing paints: the label alone, over exactly what lies beneath it.

#include <QApplication>
#include <QScreen>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "tests/support/paint_counter.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ruler/fake_services.h"
#include "ui/ruler/MainFrm.h"

namespace zentrel {
namespace {

using test::PaintCounter;

class ReadoutPaintTest : public testing::Test {
protected:
    test::TempDir dir;
    test::FakeServices services;

    std::unique_ptr<TFormRuler> shown(bool vertical) {
        RulerEnvironment env;
        env.exeName = dir / "zentrel";
        auto form = std::make_unique<TFormRuler>(services, env);
        form->TimrCoords->stop();  // the test fires it
        form->show();
        if (vertical) form->SpBnHorzVertClick();
        settle();
        return form;
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // A ruler shown and given a first reading, the pointer at `pointer`.
    std::unique_ptr<TFormRuler> read(bool vertical, QPoint pointer) {
        auto form = shown(vertical);
        services.pointer = pointer;
        form->TimrCoordsTimer();
        settle();
        return form;
    }
    // Neither the window, the strip nor the head was painted again.
    static void expectNothingBehindRepainted(PaintCounter& paints, bool vertical) {
        EXPECT_EQ(paints.counts["FormRuler"], 0);
        EXPECT_EQ(paints.counts["PnBxTicks"], 0);
        EXPECT_EQ(paints.counts[vertical ? "ImagVertHead" : "ImagHead"], 0);
    }
};

TEST_F(ReadoutPaintTest, AnEmptyReadoutShowsExactlyWhatLiesBeneathIt) {
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "standing" : "lying");
        const auto form = shown(vertical);
        const QRect area = form->LablPos->geometry();
        form->LablPos->setText("");
        const QImage label = form->grab(area).toImage();
        form->LablPos->hide();
        const QImage beneath = form->grab(area).toImage();
        EXPECT_EQ(label, beneath);
        // And a reading is drawn over it, in the label's colour.
        form->LablPos->show();
        form->LablPos->setText("8.88 : 8.88");
        EXPECT_NE(form->grab(area).toImage(), beneath);
        form->close();
    }
}

TEST_F(ReadoutPaintTest, ANewReadingRepaintsTheLabelAloneAndTheSameReadingNothing) {
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "standing" : "lying");
        const auto form = read(vertical, {192, 10});
        PaintCounter paints(*form);
        services.pointer = {200, 20};  // a new reading whichever way the ruler lies
        form->TimrCoordsTimer();
        settle();
        EXPECT_GE(paints.counts["LablPos"], 1);
        expectNothingBehindRepainted(paints, vertical);
        paints.counts.clear();
        form->TimrCoordsTimer();
        settle();
        EXPECT_TRUE(paints.counts.empty()) << paints.counts.begin()->first.toStdString();
        form->close();
    }
}

// Standing, the strip lies over the label's far end: a reading that reaches under
// it is painted there, and wiped there when a shorter one follows.
TEST_F(ReadoutPaintTest, AReadingUnderTheStripLeavesNothingBehind) {
    const auto form = shown(true);
    form->state().scale.units = UnitChecks::only(Unit::Pixels);
    const QRect label = form->LablPos->geometry();
    ASSERT_TRUE(label.intersects(form->PnBxTicks->geometry()));
    const auto onScreen = [&] { return QGuiApplication::primaryScreen()->grabWindow(0, label.x(), label.y(), label.width(), label.height()).toImage(); };
    for (const int y : {10, 1234, 10, 987654, 20}) {
        SCOPED_TRACE(y);
        services.pointer = {0, y};
        form->TimrCoordsTimer();
        settle();
        EXPECT_EQ(onScreen(), form->grab(label).toImage());
    }
    form->close();
}

TEST_F(ReadoutPaintTest, ABannerFrameRepaintsTheBannerAlone) {
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "standing" : "lying");
        // After a reading, with the banner where the readout's fitting put it.
        const auto form = read(vertical, {600, 700});
        AnimatedImage* banner = vertical ? form->Animated2 : form->Animated1;
        PaintCounter paints(*form);
        banner->setGlyphNum(1);
        settle();
        EXPECT_EQ(paints.counts[banner->objectName()], 1);
        expectNothingBehindRepainted(paints, vertical);
        form->close();
    }
}

}  // namespace
}  // namespace zentrel
