// The three dialogs as designed: bounds, texts, ranges, focus, names a screen
// reader says, and what their spin fields read whatever is typed or pasted.

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "tests/ui/dialogs/modal.h"
#include "ui/dialogs/FrmColor.h"
#include "ui/dialogs/FrmScale.h"
#include "ui/dialogs/SetFrm.h"
#include "ui/platform/qt_font.h"

namespace zentrel {
namespace {

struct Control {
    const char* name;
    QRect bounds;  // a label's size is its text's
    QString text;  // of a label or a button
};

void expectDesign(const QDialog& dialog, const QString& caption, QSize client, std::initializer_list<Control> controls) {
    SCOPED_TRACE(caption.toStdString());
    EXPECT_EQ(dialog.windowTitle(), caption);
    EXPECT_EQ(dialog.size(), client);
    EXPECT_EQ(dialog.minimumSize(), client);
    EXPECT_EQ(dialog.maximumSize(), client);
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        const auto* widget = dialog.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            EXPECT_EQ(label->pos(), c.bounds.topLeft());
            EXPECT_EQ(label->text(), c.text);
        } else {
            EXPECT_EQ(widget->geometry(), c.bounds);
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
}

TEST(DialogForms, ControlsSitAtTheirDesignBounds) {
    TFormScale scale(nullptr);
    expectDesign(scale, "Facteur d'échelle perso", {256, 134},
                 {{"Label1", {22, 40, 0, 0}, "Facteur d'échelle (%)"},
                  {"SpinScale", {140, 37, 77, 24}, {}},
                  {"BitBtn1", {91, 96, 75, 31}, "Ok"},
                  {"BitBtn2", {172, 96, 76, 31}, "Annuler"}});
    TFormCustomScale unit(nullptr);
    expectDesign(unit, "Unité perso", {328, 143},
                 {{"Label1", {23, 16, 0, 0}, "Taille (Pixels par unité)"},
                  {"Label2", {23, 40, 0, 0}, "Echelons par unité"},
                  {"Label3", {23, 64, 0, 0}, "Afficher l'unité de valeur toutes les (unité(s))"},
                  {"SpinPixels", {267, 13, 57, 24}, {}},
                  {"SpinDivisions", {267, 37, 57, 24}, {}},
                  {"SpinTickEvery", {267, 61, 57, 24}, {}},
                  {"BitBtn1", {136, 106, 75, 30}, "OK"},
                  {"BitBtn2", {216, 106, 75, 30}, "Annuler"},
                  {"ButtPreview", {7, 112, 75, 25}, "Aperçu"}});
    TFormColor color(nullptr);
    expectDesign(color, "Changer les couleurs", {384, 115},
                 {{"Bevel1", {8, 8, 281, 97}, {}},
                  {"Label2", {22, 37, 0, 0}, "Marquer la couleur"},
                  {"PanlMark", {118, 32, 105, 21}, {}},
                  {"ButtMark", {85, 3, 17, 15}, "..."},
                  {"OKBtn", {300, 8, 75, 25}, "OK"},
                  {"CancelBtn", {300, 38, 75, 25}, "Annuler"}});
    EXPECT_EQ(color.ButtMark->parentWidget(), color.PanlMark);
}

TEST(DialogForms, EveryLabelEndsBeforeTheControlBesideIt) {
    TFormScale scale(nullptr);
    TFormCustomScale unit(nullptr);
    TFormColor color(nullptr);
    struct Case { QLabel* label; QWidget* beside; };
    for (const Case& c : {Case{scale.Label1, scale.SpinScale}, Case{unit.Label1, unit.SpinPixels},
                          Case{unit.Label2, unit.SpinDivisions}, Case{unit.Label3, unit.SpinTickEvery},
                          Case{color.Label2, color.PanlMark}}) {
        SCOPED_TRACE(c.label->text().toStdString());
        const int textWidth = c.label->fontMetrics().horizontalAdvance(c.label->text());
        EXPECT_GE(c.label->width(), textWidth);
        EXPECT_LT(c.label->x() + textWidth, c.beside->x());
    }
}

TEST(DialogForms, FieldsHaveTheirRangesAndSteps) {
    TFormScale scale(nullptr);
    TFormCustomScale unit(nullptr);
    struct Case { QSpinBox* field; int min, max, step; };
    for (const Case& c : {Case{scale.SpinScale, 1, 1000, 5}, Case{unit.SpinPixels, 1, 250, 1},
                          Case{unit.SpinDivisions, 1, 20, 1}, Case{unit.SpinTickEvery, 1, 100, 1}}) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        EXPECT_EQ(c.field->minimum(), c.min);
        EXPECT_EQ(c.field->maximum(), c.max);
        EXPECT_EQ(c.field->singleStep(), c.step);
    }
}

TEST(DialogForms, ArrowKeysStepWithinTheRange) {
    TFormScale dialog(nullptr);
    struct Case { int from; Qt::Key key; std::vector<int> seen; };
    for (const Case& c : {Case{100, Qt::Key_Up, {105, 110}}, Case{998, Qt::Key_Up, {1000, 1000}},
                          Case{3, Qt::Key_Down, {1, 1}}}) {
        SCOPED_TRACE(c.from);
        dialog.SpinScale->setValue(c.from);
        for (const int want : c.seen) {
            test::press(dialog.SpinScale, c.key);
            EXPECT_EQ(dialog.SpinScale->value(), want);
        }
    }
}

TEST(DialogForms, OpenWithTheFocusOnTheirFirstControlAndTheDefaultButtonSet) {
    TFormScale scale(nullptr);
    scale.SpinScale->setValue(100);
    TFormCustomScale unit(nullptr);
    unit.showFields({96, 16, 1});
    TFormColor color(nullptr);
    struct Case { QDialog* dialog; QWidget* focus; QPushButton* defaultButton; QString selected; };
    for (const Case& c : {Case{&scale, scale.SpinScale, scale.BitBtn1, "100"},
                          Case{&unit, unit.SpinPixels, unit.BitBtn1, "96"},
                          Case{&color, color.OKBtn, color.OKBtn, {}}}) {
        SCOPED_TRACE(c.dialog->windowTitle().toStdString());
        test::whenModal<QDialog>([&](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), c.focus);
            // Typing replaces the field's text.
            if (!c.selected.isEmpty()) {
                EXPECT_EQ(c.focus->findChild<QLineEdit*>()->selectedText(), c.selected);
            }
            EXPECT_TRUE(c.defaultButton->isDefault());
            test::press(d.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(c.dialog->exec(), QDialog::Accepted);  // Enter answers with the default button
    }
}

TEST(DialogForms, EveryControlHasANameForAScreenReader) {
    TFormScale scale(nullptr);
    TFormCustomScale unit(nullptr);
    TFormColor color(nullptr);
    color.setMarkColor(rgb(255, 0, 0));
    for (QDialog* dialog : std::initializer_list<QDialog*>{&scale, &unit, &color}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), dialog->windowTitle());
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() || control->objectName().startsWith("qt_")) continue;
            SCOPED_TRACE(control->objectName().toStdString());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
        }
    }
    EXPECT_EQ(scale.SpinScale->accessibleName(), "Facteur d'échelle (%)");
    EXPECT_EQ(unit.SpinTickEvery->accessibleName(), "Afficher l'unité de valeur toutes les (unité(s))");
    EXPECT_EQ(color.ButtMark->accessibleName(), "Choisir la couleur de la marque");
    EXPECT_EQ(color.PanlMark->accessibleDescription(), "#ff0000");
}

// What reaches the field and how the dialog is answered.
struct Entry {
    const char* what;
    std::function<void(QSpinBox*)> enter;
    bool withEnter;  // else a click on OK, the field keeping the focus
    int read;
};

void type(QSpinBox* field, const char* keys) { test::typeInto(field, keys); }

TEST(DialogForms, SpinFieldsReadWithinTheirRangeWhateverIsTypedOrPasted) {
    const std::vector<Entry> entries{
        {"33", [](QSpinBox* f) { type(f, "33"); }, true, 33},
        {"0", [](QSpinBox* f) { type(f, "0"); }, true, 1},
        {"0, OK clicked", [](QSpinBox* f) { type(f, "0"); }, false, 1},
        {"5000: the last key is refused", [](QSpinBox* f) { type(f, "5000"); }, true, 500},
        {"1000", [](QSpinBox* f) { type(f, "1000"); }, true, 1000},
        {"empty", [](QSpinBox* f) { type(f, ""); }, true, 1},
        {"empty, OK clicked", [](QSpinBox* f) { type(f, ""); }, false, 1},
        {"abc: refused", [](QSpinBox* f) { type(f, "abc"); }, true, 100},
        {"-5: the sign is refused", [](QSpinBox* f) { type(f, "-5"); }, true, 5},
        {"pasted 12", [](QSpinBox* f) { test::pasteInto(f, "12"); }, true, 12},
        {"pasted abc", [](QSpinBox* f) { test::pasteInto(f, "abc"); }, true, 100},
        {"pasted 7000", [](QSpinBox* f) { test::pasteInto(f, "7000"); }, true, 100},
        {"pasted -3", [](QSpinBox* f) { test::pasteInto(f, "-3"); }, false, 100},
        {"pasted 0", [](QSpinBox* f) { test::pasteInto(f, "0"); }, false, 1},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        TFormScale dialog(nullptr);
        dialog.SpinScale->setValue(100);
        test::whenModal<TFormScale>([&](TFormScale& d) {
            e.enter(d.SpinScale);
            if (e.withEnter) {
                test::press(d.SpinScale, Qt::Key_Return);
            } else {
                d.BitBtn1->click();
            }
        });
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.scalePercent(), e.read);
        EXPECT_EQ(dialog.SpinScale->text(), QString::number(e.read));  // what is read is what is shown
    }
}

TEST(DialogForms, CustomUnitFieldsShowTheirValuesWithinRange) {
    TFormCustomScale dialog(nullptr);
    dialog.showFields({300, 0, 5000});
    EXPECT_EQ(dialog.fields(), (CustomUnitFields{250, 1, 100}));
    test::typeInto(dialog.SpinDivisions, "0");  // a zero count of ticks never comes back
    test::typeInto(dialog.SpinPixels, "");
    EXPECT_EQ(dialog.fields(), (CustomUnitFields{1, 1, 100}));
}

TEST(DialogForms, PreviewHandsOverTheFieldsAndKeepsTheDialogOpen) {
    TFormCustomScale dialog(nullptr);
    std::vector<CustomUnitFields> previews;
    dialog.onPreview = [&](const CustomUnitFields& f) { previews.push_back(f); };
    dialog.showFields({96, 16, 1});
    test::whenModal<TFormCustomScale>([&](TFormCustomScale& d) {
        d.SpinPixels->setValue(50);
        d.SpinDivisions->setValue(5);
        test::typeInto(d.SpinTickEvery, "0");
        d.ButtPreview->click();
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(previews, (std::vector<CustomUnitFields>{{50, 5, 1}}));
}

TEST(DialogForms, FOneAsksForTheFormsHelpTopic) {
    TFormScale scale(nullptr);
    TFormCustomScale unit(nullptr);
    TFormColor color(nullptr);
    struct Case { DialogForm* dialog; std::vector<int> asked; };
    for (const Case& c : {Case{&scale, {5000}}, Case{&unit, {1001}}, Case{&color, {}}}) {
        SCOPED_TRACE(c.dialog->windowTitle().toStdString());
        std::vector<int> asked;
        c.dialog->onHelp = [&](int context) { asked.push_back(context); };
        test::whenModal<DialogForm>([](DialogForm& d) {
            test::press(d.focusWidget(), Qt::Key_F1);  // from the control that has the focus
            EXPECT_TRUE(d.isVisible());
            d.reject();
        });
        c.dialog->exec();
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(DialogForms, ColourChooserAnswerDecidesThePanelsColour) {
    struct Case { bool choose; Color panel; };
    for (const Case& c : {Case{true, rgb(0, 0, 255)}, Case{false, rgb(255, 0, 0)}}) {
        SCOPED_TRACE(c.choose);
        TFormColor dialog(nullptr);
        dialog.setMarkColor(rgb(255, 0, 0));
        test::whenModal<QColorDialog>([&](QColorDialog& chooser) {
            EXPECT_EQ(chooser.currentColor(), QColor(255, 0, 0));  // opens on the panel's colour
            EXPECT_TRUE(chooser.testOption(QColorDialog::DontUseNativeDialog));
            chooser.setCurrentColor(QColor(0, 0, 255));
            c.choose ? chooser.accept() : chooser.reject();
        });
        dialog.ButtMark->click();
        EXPECT_EQ(dialog.markColor(), c.panel);
        EXPECT_EQ(dialog.PanlMark->palette().color(QPalette::Window), toQColor(c.panel));
    }
}

}  // namespace
}  // namespace zentrel
