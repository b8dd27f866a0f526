// "Étalonner l'écran" from the ruler's menu: the drawing moved by keys and mouse,
// what OK stores in zentrel.ini and what the ruler's real inch becomes, what
// leaving without OK leaves alone.

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ruler/calibration.h"
#include "tests/ui/dialogs/modal.h"
#include "tests/ui/ruler/ruler_fixture.h"
#include "ui/dialogs/calibration_dialog.h"

namespace zentrel {
namespace {

constexpr const char* kMonitor = "Test Monitor 1280x1024";

class ScreenCalibration : public test::RulerFixture {
protected:
    // A ruler on a monitor whose reported size gives `physicalPpi` (0: none), reading
    // its calibration from the counter file as the program does.
    std::unique_ptr<TFormRuler> createOn(double physicalPpi) {
        RulerEnvironment env;
        env.exeName = dir / "zentrel";
        env.decimalSeparator = ',';
        env.screenScale = [physicalPpi](const QScreen*) { return ScreenScale{96, {}, physicalPpi, kMonitor}; };
        env.calibratedInch = [counter = dir / "zentrel.ini"](const std::string& monitor) {
            return readCalibration(counter, monitor, QGuiApplication::primaryScreen()->geometry().width());
        };
        return std::make_unique<TFormRuler>(services, env);
    }
    [[nodiscard]] std::optional<double> stored() const {
        return readCalibration(dir / "zentrel.ini", kMonitor, QGuiApplication::primaryScreen()->geometry().width());
    }
};

void press(TFormCalibrate& d, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) test::press(d.focusWidget(), key, modifiers);
}

TEST_F(ScreenCalibration, ArrowsMoveTheCardsEdgeByOneOrTenPixelsAndOkMakesItTheMonitorsInch) {
    writeSettings("RealSize=1\n");
    const auto form = createOn(96);
    EXPECT_EQ(form->state().scale.realPixelsPerInch, 96);
    test::whenModal<TFormCalibrate>([](TFormCalibrate& d) {
        EXPECT_EQ(d.windowTitle(), "Étalonner l'écran");
        EXPECT_EQ(d.focusWidget(), d.PnBxDrawing);
        EXPECT_TRUE(d.RadioCard->isChecked());
        EXPECT_EQ(d.LablPpi->text(), "96,00 pixels par pouce");
        EXPECT_EQ(d.LablNoSize, nullptr);
        press(d, Qt::Key_Right, 3);                        // 324 + 3 pixels
        EXPECT_EQ(d.LablPpi->text(), "97,03 pixels par pouce");
        press(d, Qt::Key_Right, 2, Qt::ShiftModifier);     // + 20
        press(d, Qt::Key_Left, 1);                         // - 1
        EXPECT_EQ(d.LablPpi->text(), "102,67 pixels par pouce");  // 346 pixels for 85.60 mm
        EXPECT_EQ(d.LablPpi->accessibleName(), d.LablPpi->text());
        press(d, Qt::Key_Left, 1, Qt::ShiftModifier);      // - 10
        test::press(d.focusWidget(), Qt::Key_Return);
    });
    form->PMnuMain.CalibrateScreen1->click();
    EXPECT_EQ(stored(), 99.70);  // 336 pixels
    EXPECT_NE(dir.read("zentrel.ini").find("[Calibration]\nTest Monitor 1280x1024=99.70\n"), std::string::npos);
    EXPECT_EQ(form->state().scale.realPixelsPerInch, 99.70);
    EXPECT_TRUE(services.errors.empty());

    // Opened again, it starts from the calibration; "Taille réelle" off, nothing takes it.
    form->RealSize1Click();
    EXPECT_EQ(form->state().scale.realPixelsPerInch, 0);
    test::whenModal<TFormCalibrate>([](TFormCalibrate& d) {
        EXPECT_EQ(d.LablPpi->text(), "99,70 pixels par pouce");
        d.BitBtn1->click();
    });
    form->CalibrateScreen1Click();
    EXPECT_EQ(form->state().scale.realPixelsPerInch, 0);
    form->RealSize1Click();
    EXPECT_EQ(form->state().scale.realPixelsPerInch, 99.70);
    form->close();
}

TEST_F(ScreenCalibration, LeavingWithoutOkStoresNothing) {
    writeSettings("RealSize=1\n");
    const auto form = createOn(110);
    enum class Dismiss { CancelButton, Escape, CloseBox };
    for (const Dismiss how : {Dismiss::CancelButton, Dismiss::Escape, Dismiss::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(how));
        test::whenModal<TFormCalibrate>([how](TFormCalibrate& d) {
            press(d, Qt::Key_Right, 4, Qt::ShiftModifier);
            switch (how) {
            case Dismiss::CancelButton: d.BitBtn2->click(); break;
            case Dismiss::Escape: test::press(d.focusWidget(), Qt::Key_Escape); break;
            case Dismiss::CloseBox: d.close(); break;
            }
        });
        form->CalibrateScreen1Click();
        EXPECT_EQ(stored(), std::nullopt);
        EXPECT_EQ(dir.read("zentrel.ini").find("Calibration"), std::string::npos);
        EXPECT_EQ(form->state().scale.realPixelsPerInch, 110);
    }
    EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
    form->close();
}

TEST_F(ScreenCalibration, TheDrawingStartsAtTheBestInchKnownAndSaysWhenTheMonitorGivesNone) {
    struct Case { const char* name; double physical; const char* calibration; const char* shown; bool noSize; };
    for (const Case& c : {Case{"reported", 110, nullptr, "110,00 pixels par pouce", false},
                          Case{"calibrated over reported", 110, "120.5", "120,50 pixels par pouce", false},
                          Case{"calibrated, no size", 0, "88.25", "88,25 pixels par pouce", false},
                          Case{"no size, never calibrated: the desktop's", 0, nullptr, "96,00 pixels par pouce", true},
                          Case{"a hand-edited value that is no inch", 0, "96,5", "96,00 pixels par pouce", true}}) {
        SCOPED_TRACE(c.name);
        dir.write("zentrel.ini", c.calibration ? std::string("[Calibration]\n") + kMonitor + "=" + c.calibration + "\n" : "");
        const auto form = createOn(c.physical);
        test::whenModal<TFormCalibrate>([&c](TFormCalibrate& d) {
            EXPECT_EQ(d.LablPpi->text(), c.shown);
            ASSERT_EQ(d.LablNoSize != nullptr, c.noSize);
            if (c.noSize) {
                EXPECT_TRUE(d.LablNoSize->isVisible());
                EXPECT_EQ(d.LablNoSize->text(), "Cet écran n'annonce pas sa taille : la règle utilise le pouce du "
                                                "bureau tant qu'il n'est pas étalonné.");
            }
            d.reject();
        });
        form->CalibrateScreen1Click();
        form->close();
    }
}

TEST_F(ScreenCalibration, TheBarKeepsTheInchAndTheEdgeFollowsTheMouse) {
    const auto form = createOn(96);
    test::whenModal<TFormCalibrate>([](TFormCalibrate& d) {
        d.RadioBar->click();
        EXPECT_FALSE(d.RadioCard->isChecked());
        EXPECT_EQ(d.LablPpi->text(), "96,00 pixels par pouce");  // the same inch, 378 pixels for 10 cm
        d.PnBxDrawing->setFocus();
        press(d, Qt::Key_Right, 1);
        EXPECT_EQ(d.LablPpi->text(), "96,27 pixels par pouce");  // 379
        d.RadioCard->click();
        EXPECT_EQ(d.LablPpi->text(), "96,27 pixels par pouce");  // the card, 324 pixels at that inch
        // Dragged from the card's right edge, 20 pixels to the right: 344 pixels.
        QWidget* drawing = d.PnBxDrawing;
        const QPoint edge(3 + 323, 40);  // past the focus frame's room, the card's last column
        QTest::mousePress(drawing, Qt::LeftButton, Qt::NoModifier, edge);
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(20, 5)), drawing->mapToGlobal(QPointF(edge + QPoint(20, 5))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(drawing, &move);
        QTest::mouseRelease(drawing, Qt::LeftButton, Qt::NoModifier, edge + QPoint(20, 5));
        EXPECT_EQ(d.LablPpi->text(), "102,07 pixels par pouce");
        // Far past the monitor's edge: no wider than the monitor.
        d.PnBxDrawing->setFocus();
        press(d, Qt::Key_Right, 500, Qt::ShiftModifier);
        const int widthPx = QGuiApplication::primaryScreen()->geometry().width();
        EXPECT_EQ(d.pixelsPerInch(), pixelsPerInchOf(CalibrationTarget::Card, widthPx));
        EXPECT_GE(d.PnBxDrawing->width(), widthPx);
        d.BitBtn1->click();
    });
    form->CalibrateScreen1Click();
    EXPECT_EQ(stored(), pixelsPerInchOf(CalibrationTarget::Card, QGuiApplication::primaryScreen()->geometry().width()));
    form->close();
}

TEST_F(ScreenCalibration, FOneOpensItsHelpTopic) {
    const auto form = createOn(96);
    test::whenModal<TFormCalibrate>([](TFormCalibrate& d) {
        test::press(d.focusWidget(), Qt::Key_F1);
        d.reject();
    });
    form->CalibrateScreen1Click();
    EXPECT_EQ(services.helpRequests, (std::vector<std::pair<HelpCommand, int>>{{HelpCommand::Context, 5010}}));
    form->close();
}

TEST_F(ScreenCalibration, AnInchTheFileCannotTakeIsReportedAndStillUsed) {
    writeSettings("RealSize=1\n");
    const auto form = createOn(96);
    // A folder where zentrel.ini should be: the write fails.
    std::filesystem::remove(dir / "zentrel.ini");
    std::filesystem::create_directory(dir / "zentrel.ini");
    test::whenModal<TFormCalibrate>([](TFormCalibrate& d) {
        press(d, Qt::Key_Right, 1, Qt::ShiftModifier);
        d.BitBtn1->click();
    });
    form->CalibrateScreen1Click();
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_TRUE(services.errors[0].contains("zentrel.ini")) << services.errors[0].toStdString();
    EXPECT_EQ(form->state().scale.realPixelsPerInch, 99.11);  // 334 pixels
    std::filesystem::remove(dir / "zentrel.ini");
    form->close();
}

}  // namespace
}  // namespace zentrel
