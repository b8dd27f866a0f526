#include "ui/ruler/MainFrm.h"

#include <QApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/app/product.h"
#include "core/ruler/design_table.h"
#include "core/ruler/settings.h"
#include "tests/ui/ruler/ruler_fixture.h"
#include "ui/dialogs/AboutFrm.h"

namespace zentrel {
namespace {

class MainFormTest : public test::RulerFixture {};

TEST_F(MainFormTest, FirstStartIsAnInchRulerAtTheTopLeft) {
    const auto form = create();
    EXPECT_EQ(form->geometry(), QRect(0, 0, 477, 51));
    EXPECT_EQ(form->state().FInstance, 1);
    EXPECT_EQ(form->state().orientationFlag, 0);
    EXPECT_EQ(form->state().scale.units, UnitChecks::only(Unit::Inches));
    EXPECT_EQ(form->state().scale.zooms, ZoomChecks::only(ZoomItem::N100));
    EXPECT_FLOAT_EQ(form->state().scale.FZoom, 1.0f);
    EXPECT_EQ(form->state().scale.FUnitPixels, 96);
    EXPECT_EQ(form->state().scale.FDivisions, 16);
    EXPECT_EQ(form->state().scale.FLabelStep, 1);
    EXPECT_EQ(form->state().FMarkColor, 255u);
    EXPECT_EQ(form->state().scale.font, FontSpec{});
    EXPECT_EQ(form->state().scale.FScreenPPI, 96);
    EXPECT_TRUE(form->state().FMarks.empty());
    EXPECT_EQ(form->PnBxTicks->geometry(), QRect(0, 24, 477, 27));
    EXPECT_EQ(form->tickStripCursorNumber(), 5);
    EXPECT_FALSE(form->Animated1->isHidden());
    EXPECT_TRUE(form->Animated2->isHidden());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->windowTitle(), "Zentrel");
    EXPECT_TRUE(services.errors.empty());
}

// The count of running rulers waits until the ruler is on the screen: a start does not wait for the disk.
TEST_F(MainFormTest, TheCounterTakesTheRulerOnceItIsOnTheScreen) {
    const auto form = create();
    EXPECT_EQ(form->state().FInstance, 1);
    EXPECT_EQ(dir.read("zentrel.ini"), "");
    form->show();
    QTRY_COMPARE(QString::fromStdString(dir.read("zentrel.ini")), "[Instances]\nNumInstance=1\n");
    form->close();
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");

    // Closed before it was ever counted: the counter says what runs all the same.
    dir.write("zentrel.ini", "[Instances]\nNumInstance=7\n");
    const auto brief = create();
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=7\n");
    brief->close();
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
    EXPECT_TRUE(services.errors.empty());
}

TEST_F(MainFormTest, ComponentsAreBuiltFromTheDesignTableInStackingOrder) {
    const auto form = create();
    QStringList seen;
    for (QObject* child : form->children()) {
        if (child->isWidgetType()) seen << child->objectName();
    }
    QStringList designed;
    for (const ComponentDesign& d : kComponentDesigns) designed << QString::fromUtf8(d.name.data(), static_cast<int>(d.name.size()));
    EXPECT_EQ(seen, designed);

    for (const ComponentDesign& d : kComponentDesigns) {
        const QString name = QString::fromUtf8(d.name.data(), static_cast<int>(d.name.size()));
        SCOPED_TRACE(name.toStdString());
        const auto* control = form->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(d.hint.data(), static_cast<int>(d.hint.size())));
        // Before the window shows, only the strip is aligned and the horizontal banner shown.
        if (name == "PnBxTicks") {
            EXPECT_EQ(control->geometry(), QRect(0, 24, 477, 27));
            continue;
        }
        EXPECT_EQ(control->geometry(), QRect(d.bounds.left, d.bounds.top, d.bounds.width, d.bounds.height));
        EXPECT_EQ(!control->isHidden(), d.visible || name == "Animated1");
    }
}

TEST_F(MainFormTest, VerticalFileSetsTheVerticalPropertiesBeforeShowing) {
    writeSettings("HorzVert=1\nWidth=51\nHeight=477\n");
    const auto form = create();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->geometry(), QRect(0, 0, 51, 477));
    EXPECT_EQ(form->PnBxTicks->geometry(), QRect(24, 0, 27, 477));
    EXPECT_TRUE(form->tickStripAlignedRight());
    EXPECT_EQ(form->tickStripCursorNumber(), 6);
    EXPECT_EQ(form->SpBnSize->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_TRUE(form->Animated1->isHidden());
    EXPECT_FALSE(form->Animated2->isHidden());
}

TEST_F(MainFormTest, ZoomComesFromTheFirstCheckedZoomItem) {
    struct Case { const char* keys; float zoom; bool anyChecked; };
    for (const Case& c : {Case{"Scale100=0\n", 1.0f, false}, Case{"Scale100=0\nScale75=1\n", 0.75f, true},
                          Case{"Scale100=0\nScaleCustom=1\nScale=33\n", 0.330000013f, true},
                          Case{"Scale100=0\nScaleCustom=1\nScale=0\n", 0.0f, true}}) {
        SCOPED_TRACE(c.keys);
        writeSettings(c.keys);
        const auto form = create();
        EXPECT_EQ(form->state().scale.FZoom, c.zoom);
        EXPECT_EQ(form->state().scale.zooms.first().has_value(), c.anyChecked);
        form->close();
    }
}

TEST_F(MainFormTest, ClosingWritesTheSettingsAndGivesTheNumberBack) {
    auto form = create();
    form->show();
    form->close();
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
    const std::string saved = dir.read("Ruler1.ini");
    EXPECT_EQ(saved.rfind("[Settings]\nMarkColor=255\nLeft=0\nTop=0\nWidth=477\nHeight=51\n", 0), 0u);
    EXPECT_TRUE(services.errors.empty());

    writeSettings("Left=100\nTop=200\nCM=1\nFontName=Times New Roman\n");
    form = create();
    EXPECT_EQ(form->pos(), QPoint(100, 200));
    EXPECT_EQ(form->state().scale.units, UnitChecks::only(Unit::Centimetres));
    EXPECT_EQ(form->state().scale.font.name, "Times New Roman");
    form->close();
}

// Installed: the files go to the folder the environment names, the program's folder stays untouched.
TEST_F(MainFormTest, SettingsGoToTheFolderTheEnvironmentNames) {
    std::filesystem::create_directories(dir / "bin");
    std::filesystem::create_directories(dir / "cfg");
    dir.write("cfg/Ruler1.ini", "[Settings]\nLeft=100\nTop=200\n");
    RulerEnvironment env;
    env.exeName = dir / "bin/zentrel";
    env.settingsFolder = dir / "cfg";
    auto form = std::make_unique<TFormRuler>(services, env);
    EXPECT_EQ(form->pos(), QPoint(100, 200));
    form->show();
    QTRY_COMPARE(QString::fromStdString(dir.read("cfg/zentrel.ini")), "[Instances]\nNumInstance=1\n");
    form->close();
    EXPECT_EQ(dir.read("cfg/zentrel.ini"), "[Instances]\nNumInstance=0\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "bin"));
    EXPECT_TRUE(services.errors.empty());
}

TEST_F(MainFormTest, UnwritableCounterIsReportedAndTheRulerStillWorks) {
    std::filesystem::create_directory(dir / "zentrel.ini");
    writeSettings("Width=600\n");
    auto form = create();
    form->show();
    QTRY_COMPARE(services.errors.size(), 1u);
    EXPECT_EQ(services.errors[0], QString::fromStdString("Unable to write to " + (dir / "zentrel.ini").string()));
    EXPECT_EQ(form->width(), 600);  // the settings were still read
    form->close();
    EXPECT_EQ(services.errors.size(), 1u);  // no number to give back, so nothing more to fail
    EXPECT_NE(dir.read("Ruler1.ini").find("Width=600"), std::string::npos);
}

TEST_F(MainFormTest, UnwritableSettingsAreReportedAtClose) {
    std::filesystem::create_directory(dir / "Ruler1.ini");
    auto form = create();
    form->close();
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_EQ(services.errors[0], QString::fromStdString("Unable to write to " + (dir / "Ruler1.ini").string()));
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
}

TEST_F(MainFormTest, ZoomItemsSetTheZoomInSinglePrecision) {
    const auto form = create();
    form->N1001Click(*form->PMnuMain.N751);
    EXPECT_EQ(form->state().scale.FZoom, 0.75f);
    EXPECT_EQ(form->state().scale.zooms, ZoomChecks::only(ZoomItem::N75));
    form->state().scale.customZoomPercent = 33;
    form->N1001Click(*form->PMnuMain.CustomScale1);
    EXPECT_EQ(form->state().scale.FZoom, 0.330000013f);
    form->close();
}

TEST_F(MainFormTest, TimerWritesTheReadout) {
    writeSettings("Top=500\n");
    const auto form = create();
    services.pointer = {192, 10};
    form->TimrCoordsTimer();
    EXPECT_EQ(form->LablPos->text(), "2.00 : 5.74");
    EXPECT_TRUE(form->TimrCoords->isActive());
    form->close();
}

TEST_F(MainFormTest, APointerNobodyKnowsReadsADashNeverItsLastPlace) {
    writeSettings("Top=500\n");
    const auto form = create();
    struct Step {
        std::optional<QPoint> pointer;
        const char* want;
    };
    for (const Step& step : {Step{QPoint(192, 10), "2.00 : 5.74"},
                             Step{std::nullopt, "\u2014 : 5.74"},  // it left the X11 windows: no number, the edge stays
                             Step{std::nullopt, "\u2014 : 5.74"},
                             Step{QPoint(96, 10), "1.00 : 5.74"}}) {
        services.pointer = step.pointer;
        form->TimrCoordsTimer();
        EXPECT_EQ(form->LablPos->text(), QString::fromUtf8(step.want));
    }
    // Each firing first lets the window learn where the desktop really put it.
    EXPECT_EQ(services.realPlaceChecks, 4);
    form->close();
}

// Every component's bounds and visibility, to compare layouts.
std::vector<std::pair<QRect, bool>> layoutOf(const TFormRuler& form) {
    std::vector<std::pair<QRect, bool>> out;
    for (const QObject* child : form.children()) {
        if (child->isWidgetType()) {
            const auto* w = static_cast<const QWidget*>(child);
            out.emplace_back(w->geometry(), !w->isHidden());
        }
    }
    return out;
}

TEST_F(MainFormTest, RotatingTwiceLeavesEveryComponentWhereItWas) {
    writeSettings("Left=100\nTop=200\n");
    const auto form = create();
    form->show();
    services.pointer = {100, 200};  // a reading the label holds as designed, lying and standing
    const auto before = layoutOf(*form);
    form->SpBnHorzVertClick();
    EXPECT_EQ(form->geometry(), QRect(100, 200, 51, 477));
    EXPECT_EQ(form->state().orientationFlag, 1);
    EXPECT_EQ(form->SpBnSize->pos(), QPoint(5, 459));
    EXPECT_EQ(form->PnBxTicks->geometry(), QRect(24, 0, 27, 477));
    EXPECT_EQ(form->LablPos->geometry(), QRect(4, 67, 25, 23));
    EXPECT_FALSE(form->ImagVertHead->isHidden());
    EXPECT_TRUE(form->Animated1->isHidden());
    EXPECT_EQ(form->tickStripCursorNumber(), 6);
    form->SpBnHorzVertClick();
    EXPECT_EQ(form->geometry(), QRect(100, 200, 477, 51));
    EXPECT_EQ(layoutOf(*form), before);
    form->close();
}

TEST_F(MainFormTest, BackgroundIsTheProfileStretchedWithoutSmoothing) {
    for (const char* keys : {"", "HorzVert=1\nWidth=51\nHeight=477\n"}) {
        SCOPED_TRACE(keys);
        writeSettings(keys);
        const auto form = create();
        form->show();
        const QImage shown = form->grab().toImage();
        const bool vertical = form->state().orientationFlag != 0;
        const QImage profile = (vertical ? form->ImagVertBack : form->ImagBack)->picture().toImage();
        // A spot no control covers: the window's own background.
        const QPoint spot = vertical ? QPoint(10, 300) : QPoint(300, 12);
        const QPoint source(spot.x() * profile.width() / form->width(), spot.y() * profile.height() / form->height());
        EXPECT_EQ(shown.pixel(spot), profile.pixel(source));
        form->close();
    }
}

TEST_F(MainFormTest, OwnDragKeepsThePressedSpotUnderThePointer) {
    writeSettings("Left=100\nTop=200\n");
    const auto form = create();
    form->FormMouseDown({30, 8}, {201, 214});  // on the readout
    EXPECT_TRUE(form->state().FMoving);
    EXPECT_EQ(form->state().FDragX, 30);
    EXPECT_EQ(form->state().FDragY, 8);
    form->FormMouseDown({5, 5}, {500, 500});  // a second press changes nothing
    EXPECT_EQ(form->state().FDragX, 30);
    form->FormMouseMove({251, 164});
    EXPECT_EQ(form->pos(), QPoint(150, 150));
    form->FormMouseMove({-899, 14});  // off the screen is fine
    EXPECT_EQ(form->pos(), QPoint(-1000, 0));
    form->FormMouseUp();
    EXPECT_FALSE(form->state().FMoving);
    form->FormMouseMove({0, 0});
    EXPECT_EQ(form->pos(), QPoint(-1000, 0));
    form->close();
}

// A mouse event delivered as the window system would: to the control, then to its parents if ignored.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint local) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

int openMenus() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->inherits("QMenu") && w->isVisible();
    return count;
}

TEST_F(MainFormTest, ControlsKeepTheirPressesFromTheWindow) {
    writeSettings("Left=100\nTop=200\n");
    const auto form = create();
    form->show();
    for (QWidget* control : {static_cast<QWidget*>(form->PnBxTicks), static_cast<QWidget*>(form->Animated1)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        sendMouse(control, QEvent::MouseButtonPress, Qt::RightButton, {10, 5});
        sendMouse(control, QEvent::MouseMove, Qt::RightButton, {60, 55});
        EXPECT_FALSE(form->state().FMoving);
        EXPECT_EQ(form->pos(), QPoint(100, 200));
        sendMouse(control, QEvent::MouseButtonRelease, Qt::RightButton, {60, 55});
        QApplication::processEvents();
        EXPECT_EQ(openMenus(), 1);  // one menu for one release
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->inherits("QMenu")) w->close();
        }
        QApplication::processEvents();
    }
    form->close();
}

TEST_F(MainFormTest, GripFollowsTheRightEdgeWhenTheWindowGrows) {
    const auto form = create();
    form->show();
    form->resize(577, 51);
    EXPECT_EQ(form->SpBnSize->pos(), QPoint(559, 4));
    EXPECT_EQ(form->PnBxTicks->geometry(), QRect(0, 24, 577, 27));
    EXPECT_EQ(form->ImagExit->pos(), QPoint(52, 4));
    form->close();
}

TEST_F(MainFormTest, HitTestSeesTheWindowsOwnControls) {
    writeSettings("Left=100\nTop=200\n");
    const auto form = create();
    form->show();
    struct Case { QPoint screen; bool held; HitCode want; };
    for (const Case& c : {Case{{566, 206}, true, HitCode::Right}, Case{{566, 206}, false, HitCode::Client},
                          Case{{400, 210}, true, HitCode::Caption}, Case{{150, 240}, true, HitCode::Client},
                          Case{{112, 211}, true, HitCode::Client}, Case{{574, 206}, true, HitCode::Caption}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x() << ',' << c.screen.y());
        EXPECT_EQ(form->NonClientHitTest(c.screen, c.held), c.want);
    }
    form->close();
}

TEST_F(MainFormTest, BannerRunsOnTheTwentyFirstFiringForOneFiring) {
    const auto form = create();
    for (int firing = 1; firing <= 20; ++firing) {
        form->TimrCoordsTimer();
        ASSERT_FALSE(form->Animated1->isActive()) << firing;
    }
    form->TimrCoordsTimer();
    EXPECT_TRUE(form->Animated1->isActive());
    EXPECT_FALSE(form->Animated2->isActive());  // the hidden banner never runs
    form->TimrCoordsTimer();
    EXPECT_FALSE(form->Animated1->isActive());
    EXPECT_EQ(form->Animated1->glyphNum(), 0);
    form->close();
}

TEST_F(MainFormTest, CommandsReachTheirServices) {
    const auto form = create();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &f1);
    form->Help1Click();
    EXPECT_EQ(services.helpRequests, (std::vector<std::pair<HelpCommand, int>>{{HelpCommand::Context, 1000},
                                                                                {HelpCommand::Contents, 0}}));
    form->move(-5, 300);
    form->NewRuler1Click();
    ASSERT_EQ(services.programsStarted.size(), 1u);
    EXPECT_EQ(services.programsStarted[0].first, dir / "zentrel");
    // The new ruler is told to open beside this one.
    EXPECT_EQ(services.programsStarted[0].second, QStringList{"--at=15,320"});
    form->ImagCalculatorClick();
    EXPECT_EQ(services.calculatorRuns, 1);

    const FontSpec before = form->state().scale.font;
    form->ChangeFont1Click();  // cancelled
    EXPECT_EQ(form->state().scale.font, before);
    services.fontChosen = true;
    form->ChangeFont1Click();
    EXPECT_EQ(form->state().scale.font.name, "Liberation Serif");
    form->close();
    EXPECT_NE(dir.read("Ruler1.ini").find("FontName=Liberation Serif\n"), std::string::npos);
}

TEST_F(MainFormTest, ADoubleClickOnEitherBannerOpensTheWebSite) {
    services.fileTypes = test::FakeRegistry::withBrowser("browser.desktop", "\"/usr/bin/browser\" %u");
    const auto form = create();
    form->show();
    QTest::mouseDClick(form->Animated1, Qt::LeftButton);
    form->SpBnHorzVertClick();  // standing, the other banner shows
    ASSERT_FALSE(form->Animated2->isHidden());
    QTest::mouseDClick(form->Animated2, Qt::LeftButton);
    const test::FakeShell::Call site{"/usr/bin/browser", std::string(WebSiteAddress)};
    EXPECT_EQ(services.shell.calls, (std::vector<test::FakeShell::Call>{site, site}));
    EXPECT_TRUE(services.errors.empty());
    form->close();
}

TEST_F(MainFormTest, ABrowserThatCannotStartIsReportedAndTheRulerGoesOn) {
    const auto form = create();
    form->show();
    form->Animated1DblClick();  // the desktop names no browser: nothing at all
    EXPECT_TRUE(services.shell.calls.empty());
    EXPECT_TRUE(services.errors.empty());

    services.fileTypes = test::FakeRegistry::withBrowser("browser.desktop", "/nonexistent/browser %u");
    services.shell.result = 2;
    QTest::mouseDClick(form->Animated1, Qt::LeftButton);
    EXPECT_EQ(services.errors, std::vector<QString>{"Couldn't launch default browser"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->TimrCoords->isActive());
    form->close();
}

TEST_F(MainFormTest, AboutShowsANewOwnerlessBoxEachTimeAndFreesIt) {
    const auto form = create();
    form->show();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        QPointer<TFormAbout> shown;
        QString version;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            shown = qobject_cast<TFormAbout*>(modal);
            if (!shown) {
                if (modal) modal->close();
                return;
            }
            version = shown->LablVersion->text();
            EXPECT_EQ(shown->parent(), nullptr);
            shown->BitBtn1->click();
        });
        form->PMnuMain.About1->click();
        EXPECT_EQ(version, "Version: 1.5");
        EXPECT_TRUE(shown.isNull());  // freed by the command
    }
    form->close();
}

// A key pressed on the ruler; whether the ruler took it.
bool pressKey(QWidget* form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(form, &event);
    return event.isAccepted();
}

TEST_F(MainFormTest, ArrowsMoveAndCtrlArrowsResizeAndTheNewBoundsAreSaved) {
    writeSettings("Left=100\nTop=200\n");
    auto form = create();
    form->show();
    struct Step { int key; Qt::KeyboardModifiers modifiers; QRect want; bool taken = true; };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    for (const Step& step : {Step{Qt::Key_Right, Qt::NoModifier, {101, 200, 477, 51}},
                             Step{Qt::Key_Down, shift, {101, 210, 477, 51}},
                             Step{Qt::Key_Left, shift, {91, 210, 477, 51}},
                             Step{Qt::Key_Up, Qt::KeypadModifier, {91, 209, 477, 51}},
                             Step{Qt::Key_Right, ctrl, {91, 209, 478, 51}},
                             Step{Qt::Key_Left, ctrl | shift, {91, 209, 468, 51}},
                             Step{Qt::Key_Down, ctrl, {91, 209, 468, 51}, false}}) {  // across the ruler: not ours
        SCOPED_TRACE(testing::Message() << step.key << " " << step.modifiers.toInt());
        EXPECT_EQ(pressKey(form.get(), step.key, step.modifiers), step.taken);
        EXPECT_EQ(form->geometry(), step.want);
    }
    // The grip and the strip follow the far end, as with the pointer.
    EXPECT_EQ(form->SpBnSize->pos(), QPoint(468 - 18, 4));
    EXPECT_EQ(form->PnBxTicks->geometry(), QRect(0, 24, 468, 27));
    for (int i = 0; i < 20; ++i) pressKey(form.get(), Qt::Key_Left, ctrl | shift);
    EXPECT_EQ(form->geometry(), QRect(91, 209, 300, 51));  // never below the minimum
    form->close();
    const std::string saved = dir.read("Ruler1.ini");
    for (const char* line : {"Left=91\n", "Top=209\n", "Width=300\n", "Height=51\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << saved;
    }
}

TEST_F(MainFormTest, CtrlArrowsLengthenAVerticalRulerDownwards) {
    writeSettings("HorzVert=1\nWidth=51\nHeight=305\nLeft=10\nTop=20\n");
    auto form = create();
    form->show();
    pressKey(form.get(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->geometry(), QRect(10, 20, 51, 315));
    EXPECT_EQ(form->SpBnSize->pos(), QPoint(5, 315 - 18));
    pressKey(form.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(form->geometry(), QRect(10, 20, 51, 315));
    for (int i = 0; i < 3; ++i) pressKey(form.get(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->geometry(), QRect(10, 20, 51, 300));
    form->close();
}

// A reading wider than the label as designed shows whole: lying, the label grows
// and the banner steps aside; standing, it grows over the strip's numbers.
TEST_F(MainFormTest, AWideReadingShowsWhole) {
    struct Case { const char* keys; QPoint pointer; const char* text; };
    for (const Case& c : {Case{"Top=700\nPixels=1\nInch=0\n", {1041, 10}, "1041.00 : 751.00"},
                          Case{"Top=700\nPixels=1\nInch=0\n", {-7680, 10}, "-7680.00 : 751.00"},
                          Case{"HorzVert=1\nWidth=51\nHeight=477\nLeft=300\nPixels=1\n", {10, 200}, "200.00\n351.00"},
                          Case{"HorzVert=1\nWidth=51\nHeight=477\nLeft=300\nPixels=1\n", {10, -7000}, "-7000.00\n351.00"}}) {
        SCOPED_TRACE(c.text);
        writeSettings(c.keys);
        services.pointer = c.pointer;
        auto form = create();
        form->show();
        form->TimrCoordsTimer();
        ASSERT_EQ(form->LablPos->text(), QString::fromUtf8(c.text));
        const QFontMetrics metrics(form->LablPos->font());
        int widest = 0;
        for (const QString& line : form->LablPos->text().split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
        const QRect label = form->LablPos->geometry();
        EXPECT_LE(widest, form->LablPos->contentsRect().width());
        EXPECT_GE(form->LablPos->font().pixelSize(), 6);
        if (!isVertical(form->state())) {
            EXPECT_TRUE(form->Animated1->isHidden() || form->Animated1->geometry().left() > label.right() + 3)
                << form->Animated1->geometry().left() << " " << label.right();
        } else {
            // Clear of the ticks, which hang 10 pixels from the strip's right edge.
            EXPECT_LT(label.right(), form->PnBxTicks->geometry().right() - 10);
        }
        form->close();
    }
}

TEST_F(MainFormTest, CtrlCCopiesTheReadoutAsTheLabelShowsItWithItsUnit) {
    struct Case { const char* keys; QPoint pointer; const char* shown; const char* want; };
    for (const Case& c : {Case{"Top=500\n", {192, 10}, "2.00 : 5.74", "2.00 po : 5.74 po"},
                          Case{"HorzVert=1\nWidth=51\nHeight=477\nLeft=300\nPixels=1\n", {10, 40},
                               "40.00\n351.00", "40 px\n351 px"}}) {
        SCOPED_TRACE(c.keys);
        writeSettings(c.keys);
        services.copied.clear();
        auto form = create();
        form->show();
        services.pointer = c.pointer;
        EXPECT_TRUE(pressKey(form.get(), Qt::Key_C, Qt::ControlModifier));
        ASSERT_EQ(services.copied.size(), 1u);
        EXPECT_EQ(services.copied[0], QString::fromUtf8(c.want));
        EXPECT_EQ(form->LablPos->text(), QString::fromUtf8(c.shown));  // the reading is shown as well
        EXPECT_EQ(form->LablPos->accessibleName(), services.copied[0]);  // and said so
        form->close();
    }
}

TEST_F(MainFormTest, CopiedReadoutFollowsAKeyMoveAndTheUsersSeparator) {
    writeSettings("Top=500\n");
    RulerEnvironment env;
    env.exeName = dir / "zentrel";
    env.decimalSeparator = ',';
    TFormRuler form(services, env);
    form.show();
    services.pointer = {192, 10};
    pressKey(&form, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(form.LablPos->text(), "2,00 : 5,84");  // the edge's new place at once
    pressKey(&form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(services.copied, std::vector<QString>{"2,00 po : 5,84 po"});
    form.close();
}

// A row of the screen: white, with black columns at `blacks`.
ScreenLine whiteRow(int width, std::initializer_list<int> blacks) {
    ScreenLine row{std::vector<ScreenRgb>(static_cast<std::size_t>(width), 0xFFFFFF), 0};
    for (const int x : blacks) row.pixels[static_cast<std::size_t>(x)] = 0;
    return row;
}

TEST_F(MainFormTest, CtrlEMeasuresTheGapAroundThePointerUntilTurnedOff) {
    writeSettings("Top=500\nPixels=1\n");
    auto form = create();
    form->show();
    services.pointer = {150, 20};
    services.screen = whiteRow(1000, {100, 238});  // 137 white pixels between the lines
    form->TimrCoordsTimer();
    EXPECT_TRUE(services.linesRead.empty());  // nothing is read from the screen while the mode is off

    EXPECT_TRUE(pressKey(form.get(), Qt::Key_E, Qt::ControlModifier));
    EXPECT_TRUE(form->state().measureEdges);
    EXPECT_EQ(form->LablPos->text(), QString::fromUtf8("150.00 \u2194 137.00"));
    ASSERT_FALSE(services.linesRead.empty());
    EXPECT_EQ(services.linesRead.back(), std::make_pair(QPoint(150, 20), false));  // the row, not the column
    const int stripLeft = form->x() + form->PnBxTicks->x();
    EXPECT_EQ(form->state().edgeGap, (LineSpan{101 - stripLeft, 238 - stripLeft}));
    pressKey(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(services.copied.back(), QString::fromUtf8("150 px \u2194 137 px"));

    struct Case {
        const char* name;
        QPoint pointer;
        std::optional<ScreenLine> screen;
        const char* shown;
    };
    for (const Case& c : {Case{"the screen unread", {150, 20}, std::nullopt, "150.00 \u2194 bords indisponibles"},
                          Case{"the gap runs into the ruler", {600, 520}, whiteRow(1000, {900}),
                               "600.00 \u2194 la r\u00e8gle"},
                          Case{"the ruler beside the gap", {600, 520}, whiteRow(1000, {500, 900}), "600.00 \u2194 399.00"}}) {
        SCOPED_TRACE(c.name);
        services.pointer = c.pointer;
        services.screen = c.screen;
        form->TimrCoordsTimer();
        EXPECT_EQ(form->LablPos->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(form->state().edgeGap.has_value(), c.shown == std::string("600.00 \u2194 399.00"));
    }

    pressKey(form.get(), Qt::Key_E, Qt::ControlModifier);
    const std::size_t reads = services.linesRead.size();
    services.pointer = {150, 20};
    form->TimrCoordsTimer();
    EXPECT_EQ(form->LablPos->text(), "150.00 : 551.00");
    EXPECT_EQ(services.linesRead.size(), reads);
    EXPECT_FALSE(form->state().edgeGap);
    form->close();
}

TEST_F(MainFormTest, TheEdgeModeIsSavedWithTheRuler) {
    writeSettings("Top=500\n");
    {
        auto form = create();
        form->show();
        form->PMnuMain.showState(form->state());
        form->PMnuMain.MeasureEdges1->click();
        form->close();
    }
    EXPECT_NE(dir.read("Ruler1.ini").find("MeasureEdges=1\n"), std::string::npos);
    auto again = create();
    again->show();
    EXPECT_TRUE(again->state().measureEdges);
    again->close();
}

TEST_F(MainFormTest, CtrlQClosesAndSavesAsQuitterDoes) {
    writeSettings("Left=100\nTop=200\n");
    auto form = create();
    form->show();
    pressKey(form.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(pressKey(form.get(), Qt::Key_Q, Qt::ControlModifier));
    EXPECT_FALSE(form->isVisible());
    EXPECT_NE(dir.read("Ruler1.ini").find("Left=110\n"), std::string::npos);
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
}

QMenu* openMenu() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) return menu;
    }
    return nullptr;
}

TEST_F(MainFormTest, MenuKeyAndShiftF10OpenTheMenuWhereTheMenuButtonDoes) {
    for (const char* keys : {"Left=100\nTop=200\n", "Left=100\nTop=200\nHorzVert=1\nWidth=51\nHeight=477\n"}) {
        SCOPED_TRACE(keys);
        writeSettings(keys);
        auto form = create();
        form->show();
        const QPoint corner = form->ImagMenu->mapToGlobal(QPoint(2, 2));
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            EXPECT_TRUE(pressKey(form.get(), key, modifiers));
            QMenu* menu = openMenu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->pos(), corner);
            menu->close();
            QApplication::processEvents();
        }
        form->close();
    }
}

TEST_F(MainFormTest, KeysThatAreNotTheRulersGoOn) {
    auto form = create();
    form->show();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_C, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::NoModifier},
          std::pair{Qt::Key_Left, Qt::AltModifier}, std::pair{Qt::Key_A, Qt::ControlModifier}}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(pressKey(form.get(), key, modifiers));
    }
    EXPECT_EQ(form->geometry(), QRect(0, 0, 477, 51));
    EXPECT_TRUE(services.copied.empty());
    EXPECT_EQ(openMenu(), nullptr);
    form->close();
}

TEST_F(MainFormTest, PlaceGivenOnTheCommandLineHoldsUntilTheSettingsSayWhere) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case { const char* name; std::optional<std::string> file; std::optional<Point> at; QRect want; };
    for (const Case& c : {Case{"no file: beside the ruler that started it", std::nullopt, Point{120, 220},
                               {120, 220, 477, 51}},
                          Case{"no file, started otherwise: the corner", std::nullopt, std::nullopt, {0, 0, 477, 51}},
                          Case{"a file with a place of its own", "Left=5\nTop=6\n", Point{120, 220}, {5, 6, 477, 51}},
                          Case{"a file without Left and Top", "Width=600\nCM=1\n", Point{120, 220},
                               {120, 220, 600, 51}},
                          Case{"a file with Top only", "Top=7\n", Point{120, 220}, {120, 7, 477, 51}},
                          // Off every screen: it comes back to the nearest corner of the screen.
                          Case{"a place beyond the window system's range", std::nullopt, Point{99999, -99999},
                               {screen.right() + 1 - 477, screen.top(), 477, 51}}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "Ruler1.ini");
        if (c.file) writeSettings(*c.file);
        auto form = create(c.at);
        EXPECT_EQ(form->geometry(), c.want);
        form->close();
        const std::string saved = dir.read("Ruler1.ini");  // written with that place, as usual
        EXPECT_NE(saved.find("Left=" + std::to_string(c.want.x()) + "\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("Top=" + std::to_string(c.want.y()) + "\n"), std::string::npos) << saved;
    }
}

}  // namespace
}  // namespace zentrel
