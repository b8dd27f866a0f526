// The ruler's three dialog commands: custom zoom, custom unit and mark colour,
// from the menu item to the ruler's state, its pixels and its settings file.

#include <QColorDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "tests/ui/dialogs/modal.h"
#include "tests/ui/ruler/ruler_fixture.h"
#include "ui/dialogs/FrmColor.h"
#include "ui/dialogs/FrmScale.h"
#include "ui/dialogs/SetFrm.h"

namespace zentrel {
namespace {

class DialogCommands : public test::RulerFixture {};

// The ways a person leaves the custom zoom or custom unit dialog without OK.
enum class Dismiss { CancelButton, Escape, CloseBox };

void dismiss(QDialog& dialog, Dismiss how) {
    switch (how) {
    case Dismiss::CancelButton: dialog.findChild<QPushButton*>("BitBtn2")->click(); break;
    case Dismiss::Escape: test::press(dialog.focusWidget(), Qt::Key_Escape); break;
    case Dismiss::CloseBox: dialog.close(); break;
    }
}

constexpr Dismiss kDismissals[] = {Dismiss::CancelButton, Dismiss::Escape, Dismiss::CloseBox};

TEST_F(DialogCommands, CustomZoomOkChecksTheItemAndPutsThePercentageIntoForce) {
    const auto form = create();
    test::whenModal<TFormScale>([](TFormScale& d) {
        EXPECT_EQ(d.SpinScale->value(), 100);
        test::typeInto(d.SpinScale, "33");
        test::press(d.SpinScale, Qt::Key_Return);
    });
    form->PMnuMain.CustomScale1->click();
    EXPECT_EQ(form->state().scale.FZoom, 0.330000013f);
    EXPECT_EQ(form->state().scale.zooms, ZoomChecks::only(ZoomItem::Custom));
    EXPECT_EQ(form->state().scale.customZoomPercent, 33);

    // A fixed zoom leaves the custom percentage for the next time.
    form->N1001Click(*form->PMnuMain.N1001);
    test::whenModal<TFormScale>([](TFormScale& d) {
        EXPECT_EQ(d.SpinScale->value(), 33);
        d.BitBtn1->click();
    });
    form->CustomScale1Click();
    EXPECT_EQ(form->state().scale.zooms, ZoomChecks::only(ZoomItem::Custom));
    form->close();
    const std::string saved = dir.read("Ruler1.ini");
    for (const char* line : {"Scale100=0\n", "ScaleCustom=1\n", "Scale=33\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    }
}

TEST_F(DialogCommands, CustomZoomLeftWithoutOkChangesNothing) {
    writeSettings("Scale100=0\nScale50=1\nScale=40\n");
    const auto form = create();
    for (const Dismiss how : kDismissals) {
        SCOPED_TRACE(static_cast<int>(how));
        test::whenModal<TFormScale>([how](TFormScale& d) {
            test::typeInto(d.SpinScale, "70");
            dismiss(d, how);
        });
        form->CustomScale1Click();
        EXPECT_EQ(form->state().scale.zooms, ZoomChecks::only(ZoomItem::N50));
        EXPECT_EQ(form->state().scale.FZoom, 0.5f);
        EXPECT_EQ(form->state().scale.customZoomPercent, 40);
    }
    EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());  // freed on every path
    form->close();
}

TEST_F(DialogCommands, CustomZoomFromAFileOutsideTheRangeIsShownAndKeptWithinIt) {
    struct Case { const char* scale; int shown; float zoom; };
    for (const Case& c : {Case{"0", 1, 0.01f}, Case{"-20", 1, 0.01f}, Case{"5000", 1000, 10.0f}}) {
        SCOPED_TRACE(c.scale);
        writeSettings(std::string("Scale=") + c.scale + "\n");
        const auto form = create();
        test::whenModal<TFormScale>([&](TFormScale& d) {
            EXPECT_EQ(d.SpinScale->value(), c.shown);
            test::press(d.SpinScale, Qt::Key_Return);
        });
        form->CustomScale1Click();
        EXPECT_EQ(form->state().scale.customZoomPercent, c.shown);
        EXPECT_EQ(form->state().scale.FZoom, c.zoom);
        form->close();
    }
}

TEST_F(DialogCommands, FOneInTheDialogsOpensTheirHelpTopics) {
    const auto form = create();
    const auto askHelp = [](QDialog& d) {
        test::press(d.focusWidget(), Qt::Key_F1);
        d.reject();
    };
    test::whenModal<QDialog>(askHelp);
    form->CustomScale1Click();
    test::whenModal<QDialog>(askHelp);
    form->CustomSettings1Click();
    test::whenModal<QDialog>(askHelp);
    form->ChangeColor1Click();  // a dialog without a help topic
    EXPECT_EQ(services.helpRequests,
              (std::vector<std::pair<HelpCommand, int>>{{HelpCommand::Context, 5000}, {HelpCommand::Context, 1001}}));
    form->close();
}

struct UnitCase {
    const char* keys;                           // the settings file
    CustomUnitFields shown;
    std::function<void(TFormCustomScale&)> edit;  // before OK or Cancel
    bool ok;
    int32_t unitPixels, divisions, labelStep;   // in the state afterwards
};

TEST_F(DialogCommands, CustomUnitShowsLabelStepInUnitsAndStoresItInTicks) {
    const auto none = [](TFormCustomScale&) {};
    const std::vector<UnitCase> cases{
        {"", {96, 16, 1}, none, true, 96, 16, 16},  // a number on every unit from now on
        {"Tick=40\n", {96, 16, 2}, none, true, 96, 16, 32},
        {"PPI=300\nTick=16\n", {250, 16, 1}, none, false, 300, 16, 16},
        {"PPI=300\nTick=16\n", {250, 16, 1}, none, true, 250, 16, 16},
        {"Tick=32\n", {96, 16, 2}, [](TFormCustomScale& d) { test::typeInto(d.SpinDivisions, "10"); }, true, 96, 10, 20},
        // No ticks per unit, from a file: shown and stored as the strip draws it, one.
        {"Division=0\nTick=3\n", {96, 1, 3}, none, true, 96, 1, 3},
        {"Division=-4\nTick=3\n", {96, 1, 3}, none, false, 96, -4, 3},
        // Out of range typed and confirmed with Enter: never a zero unit.
        {"", {96, 16, 1}, [](TFormCustomScale& d) { test::typeInto(d.SpinPixels, "0"); }, true, 1, 16, 16},
        {"", {96, 16, 1}, [](TFormCustomScale& d) { test::typeInto(d.SpinDivisions, "30"); }, true, 96, 3, 3},
        {"", {96, 16, 1}, [](TFormCustomScale& d) { test::typeInto(d.SpinTickEvery, ""); }, true, 96, 16, 16},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys << (c.ok ? " OK" : " Annuler"));
        writeSettings(c.keys);
        const auto form = create();
        test::whenModal<TFormCustomScale>([&](TFormCustomScale& d) {
            EXPECT_EQ(d.fields(), c.shown);
            c.edit(d);
            if (c.ok) {
                test::press(d.focusWidget(), Qt::Key_Return);
            } else {
                d.BitBtn2->click();
            }
        });
        form->CustomSettings1Click();
        EXPECT_EQ(form->state().scale.units, UnitChecks::only(Unit::Custom));
        EXPECT_EQ(form->state().scale.FUnitPixels, c.unitPixels);
        EXPECT_EQ(form->state().scale.FDivisions, c.divisions);
        EXPECT_EQ(form->state().scale.FLabelStep, c.labelStep);
        EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
        form->close();
    }
}

TEST_F(DialogCommands, CustomUnitPreviewShowsOnTheStripAndCancelUndoesIt) {
    writeSettings("CM=1\n");
    const auto form = create();
    form->show();
    const QImage before = form->PnBxTicks->grab().toImage();
    for (const Dismiss how : kDismissals) {
        SCOPED_TRACE(static_cast<int>(how));
        test::whenModal<TFormCustomScale>([&](TFormCustomScale& d) {
            const QImage custom = form->PnBxTicks->grab().toImage();  // the unit became custom on opening
            d.SpinPixels->setValue(50);
            d.SpinDivisions->setValue(5);
            d.SpinTickEvery->setValue(2);
            d.ButtPreview->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(form->state().scale.FUnitPixels, 50);
            EXPECT_EQ(form->state().scale.FDivisions, 5);
            EXPECT_EQ(form->state().scale.FLabelStep, 10);
            EXPECT_NE(form->PnBxTicks->grab().toImage(), custom);
            dismiss(d, how);
        });
        form->CustomSettings1Click();
        EXPECT_EQ(form->state().scale.units, UnitChecks::only(Unit::Custom));
        EXPECT_EQ(form->state().scale.FUnitPixels, 96);
        EXPECT_EQ(form->state().scale.FDivisions, 16);
        EXPECT_EQ(form->state().scale.FLabelStep, 1);
    }
    EXPECT_NE(form->PnBxTicks->grab().toImage(), before);  // custom now, not centimetres
    form->close();
}

// A left press on the strip, which drops a mark there.
void dropMark(TFormRuler& form, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(form.PnBxTicks->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    form.PnBxTicksMouseDown(&press);
}

QColor markPixel(const TFormRuler& form) { return form.PnBxTicks->grab().toImage().pixelColor(40, 20); }

struct ColourCase {
    const char* what;
    bool chooserOk;  // the colour chooser opened by "..." answers blue with OK, or is cancelled
    bool dialogOk;
    QColor mark;
};

TEST_F(DialogCommands, MarkColourOkRecoloursTheMarksAlreadyMadeAndIsSaved) {
    for (const ColourCase& c : {ColourCase{"blue, OK", true, true, Qt::blue},
                                ColourCase{"blue, Annuler", true, false, Qt::red},
                                ColourCase{"chooser cancelled, OK", false, true, Qt::red}}) {
        SCOPED_TRACE(c.what);
        const auto form = create();
        form->show();
        dropMark(*form, {40, 5});
        ASSERT_EQ(markPixel(*form), QColor(Qt::red));
        test::whenModal<TFormColor>([&](TFormColor& d) {
            EXPECT_EQ(d.markColor(), 255u);
            test::whenModal<QColorDialog>([&](QColorDialog& chooser) {
                chooser.setCurrentColor(Qt::blue);
                c.chooserOk ? chooser.accept() : chooser.reject();
            });
            d.ButtMark->click();
            c.dialogOk ? d.OKBtn->click() : d.CancelBtn->click();
        });
        form->PMnuMain.ChangeColor1->click();
        EXPECT_EQ(markPixel(*form), c.mark);
        EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
        form->close();
        const std::string saved = c.mark == Qt::blue ? "MarkColor=16711680\n" : "MarkColor=255\n";
        EXPECT_EQ(dir.read("Ruler1.ini").rfind("[Settings]\n" + saved, 0), 0u);
        std::filesystem::remove(dir / "Ruler1.ini");
    }
}

}  // namespace
}  // namespace zentrel
