#include "ruler/MainFrm.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "ruler/settings.h"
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
    int programsStarted = 0;

    std::unique_ptr<TFormRuler> create() {
        app.Title = "Zentrel";
        RulerServices s;
        s.app = &app;
        s.exeName = dir / "zentrel";
        s.screenPixelsPerInch = 96;
        s.cursorPos = [this] { return pointer; };
        s.helpCommand = [this](int command, int data) { helpRequests.emplace_back(command, data); };
        s.startProgram = [this](const std::filesystem::path&) { ++programsStarted; };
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

}  // namespace
}  // namespace zentrel
