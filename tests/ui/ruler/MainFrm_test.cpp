#include "ui/ruler/MainFrm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "core/ruler/settings.h"
#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {

// Errors are collected instead of shown in a modal box.
class RecordingApplication : public Application {
public:
    void showError(const QString& message) const override { errors.push_back(message); }
    mutable std::vector<QString> errors;
};

class MainFormTest : public testing::Test {
protected:
    test::TempDir dir;
    RecordingApplication app;
    QPoint pointer{0, 0};
    std::vector<std::pair<int, int>> helpRequests;
    std::vector<std::filesystem::path> programsStarted;
    bool fontChosen = false;

    std::unique_ptr<TFormRuler> create() {
        app.Title = "Zentrel";
        RulerServices s;
        s.app = &app;
        s.exeName = dir / "zentrel";
        s.screenPixelsPerInch = 96;
        s.cursorPos = [this] { return pointer; };
        s.helpCommand = [this](int command, int data) { helpRequests.emplace_back(command, data); };
        s.startProgram = [this](const std::filesystem::path& program) { programsStarted.push_back(program); };
        s.chooseFont = [this](FontSpec& font, QWidget*) {
            if (fontChosen) font.name = "Liberation Serif";
            return fontChosen;
        };
        return std::make_unique<TFormRuler>(std::move(s));
    }
    void writeSettings(const std::string& keys) { dir.write("Ruler1.ini", "[Settings]\n" + keys); }
};

TEST_F(MainFormTest, FirstStartIsAnInchRulerAtTheTopLeft) {
    const auto form = create();
    EXPECT_EQ(form->geometry(), QRect(0, 0, 477, 51));
    EXPECT_EQ(form->FInstance, 1);
    EXPECT_EQ(form->orientationFlag(), 0);
    EXPECT_TRUE(form->PMnuMain.Inches1->checked());
    EXPECT_TRUE(form->PMnuMain.N1001->checked());
    EXPECT_FLOAT_EQ(form->FZoom, 1.0f);
    EXPECT_EQ(form->FUnitPixels, 96);
    EXPECT_EQ(form->FDivisions, 16);
    EXPECT_EQ(form->FLabelStep, 1);
    EXPECT_EQ(form->FMarkColor, 255u);
    EXPECT_EQ(form->FontDialog.Font, FontSpec{});
    EXPECT_EQ(form->FScreenPPI, 96);
    ASSERT_TRUE(form->FMarks);
    EXPECT_TRUE(form->FMarks->empty());
    EXPECT_EQ(form->PnBxTicks->geometry(), QRect(0, 24, 477, 27));
    EXPECT_EQ(form->tickStripCursorNumber(), 5);
    EXPECT_FALSE(form->Animated1->isHidden());
    EXPECT_TRUE(form->Animated2->isHidden());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->windowTitle(), "Zentrel");
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=1\n");
    EXPECT_TRUE(app.errors.empty());
}

TEST_F(MainFormTest, ComponentsHaveTheirDesignBoundsAndStackingOrder) {
    const auto form = create();
    struct Case { QWidget* control; QRect bounds; bool visible; };
    for (const Case& c : {Case{form->ImagVertHead, {2, 2, 29, 225}, false}, Case{form->ImagHead, {2, 2, 256, 20}, true},
                          Case{form->SpBnHorzVert, {5, 4, 14, 15}, true}, Case{form->ImagCalculator, {20, 4, 15, 15}, true},
                          Case{form->Animated1, {141, 6, 112, 12}, true}, Case{form->ImagBack, {296, 0, 23, 51}, false},
                          Case{form->ImagVertBack, {352, 0, 51, 25}, false}, Case{form->ImagMenu, {35, 4, 15, 15}, true},
                          Case{form->ImagExit, {50, 4, 15, 15}, true}, Case{form->Animated2, {5, 110, 12, 112}, false}}) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.bounds);
        EXPECT_EQ(!c.control->isHidden(), c.visible);
    }
    const QStringList order = {"ImagVertHead", "ImagHead", "LablPos", "SpBnHorzVert", "SpBnSize", "PnBxTicks",
                               "ImagCalculator", "Animated1", "ImagBack", "ImagVertBack", "ImagMenu", "ImagExit",
                               "Animated2"};
    QStringList seen;
    for (QObject* child : form->children()) {
        if (child->isWidgetType() && order.contains(child->objectName())) seen << child->objectName();
    }
    EXPECT_EQ(seen, order);
    EXPECT_EQ(form->ImagExit->toolTip(), "Quitter");
    EXPECT_EQ(form->LablPos->toolTip(), "Cliquez droit pour le menu des options...");
    EXPECT_EQ(form->Animated2->toolTip(), "Double cliquez ici pour visiter notre site");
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
        EXPECT_EQ(form->FZoom, c.zoom);
        bool any = false;
        for (MenuItem* item : {form->PMnuMain.N1001, form->PMnuMain.N751, form->PMnuMain.N501, form->PMnuMain.N251,
                               form->PMnuMain.CustomScale1}) {
            any = any || item->checked();
        }
        EXPECT_EQ(any, c.anyChecked);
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
    EXPECT_TRUE(app.errors.empty());

    writeSettings("Left=100\nTop=200\nCM=1\nFontName=Times New Roman\n");
    form = create();
    EXPECT_EQ(form->pos(), QPoint(100, 200));
    EXPECT_TRUE(form->PMnuMain.CM1->checked());
    EXPECT_FALSE(form->PMnuMain.Inches1->checked());
    EXPECT_EQ(form->FontDialog.Font.name, "Times New Roman");
    form->close();
}

TEST_F(MainFormTest, UnwritableCounterIsReportedAndTheRulerStillWorks) {
    std::filesystem::create_directory(dir / "zentrel.ini");
    writeSettings("Width=600\n");
    auto form = create();
    QApplication::processEvents();
    ASSERT_EQ(app.errors.size(), 1u);
    EXPECT_EQ(app.errors[0], QString::fromStdString("Unable to write to " + (dir / "zentrel.ini").string()));
    EXPECT_EQ(form->width(), 600);  // the settings were still read
    form->close();
    EXPECT_EQ(app.errors.size(), 1u);  // no number to give back, so nothing more to fail
    EXPECT_NE(dir.read("Ruler1.ini").find("Width=600"), std::string::npos);
}

TEST_F(MainFormTest, UnwritableSettingsAreReportedAtClose) {
    std::filesystem::create_directory(dir / "Ruler1.ini");
    auto form = create();
    form->close();
    ASSERT_EQ(app.errors.size(), 1u);
    EXPECT_EQ(app.errors[0], QString::fromStdString("Unable to write to " + (dir / "Ruler1.ini").string()));
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
}

TEST_F(MainFormTest, ZoomItemsSetTheZoomInSinglePrecision) {
    const auto form = create();
    form->N1001Click(*form->PMnuMain.N751);
    EXPECT_EQ(form->FZoom, 0.75f);
    EXPECT_TRUE(form->PMnuMain.N751->checked());
    EXPECT_FALSE(form->PMnuMain.N1001->checked());
    form->PMnuMain.CustomScale1->setTag(33);
    form->N1001Click(*form->PMnuMain.CustomScale1);
    EXPECT_EQ(form->FZoom, 0.330000013f);
    form->close();
}

TEST_F(MainFormTest, TimerWritesTheReadout) {
    writeSettings("Top=500\n");
    const auto form = create();
    pointer = {192, 10};
    form->TimrCoordsTimer();
    EXPECT_EQ(form->LablPos->text(), "2.00 : 5.74");
    EXPECT_TRUE(form->TimrCoords->isActive());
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
    const auto before = layoutOf(*form);
    form->SpBnHorzVertClick();
    EXPECT_EQ(form->geometry(), QRect(100, 200, 51, 477));
    EXPECT_EQ(form->orientationFlag(), 1);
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
        const bool vertical = form->orientationFlag() != 0;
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
    EXPECT_TRUE(form->FMoving);
    EXPECT_EQ(form->FDragX, 30);
    EXPECT_EQ(form->FDragY, 8);
    form->FormMouseDown({5, 5}, {500, 500});  // a second press changes nothing
    EXPECT_EQ(form->FDragX, 30);
    form->FormMouseMove({251, 164});
    EXPECT_EQ(form->pos(), QPoint(150, 150));
    form->FormMouseMove({-899, 14});  // off the screen is fine
    EXPECT_EQ(form->pos(), QPoint(-1000, 0));
    form->FormMouseUp();
    EXPECT_FALSE(form->FMoving);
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
        EXPECT_FALSE(form->FMoving);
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
    EXPECT_EQ(helpRequests, (std::vector<std::pair<int, int>>{{1, 1000}, {3, 0}}));
    form->NewRuler1Click();
    EXPECT_EQ(programsStarted, std::vector<std::filesystem::path>{dir / "zentrel"});

    const FontSpec before = form->FontDialog.Font;
    form->ChangeFont1Click();  // cancelled
    EXPECT_EQ(form->FontDialog.Font, before);
    fontChosen = true;
    form->ChangeFont1Click();
    EXPECT_EQ(form->FontDialog.Font.name, "Liberation Serif");
    form->close();
    EXPECT_NE(dir.read("Ruler1.ini").find("FontName=Liberation Serif\n"), std::string::npos);
}

}  // namespace
}  // namespace zentrel
