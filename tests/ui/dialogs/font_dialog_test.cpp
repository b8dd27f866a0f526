#include "ui/dialogs/font_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace zentrel {
namespace {

// Answers the dialog as soon as it is up: `edit` changes it, then OK or Cancel.
void answerDialog(bool accept, std::function<void(QDialog&)> edit = {}) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (edit) edit(*dialog);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

TEST(FontDialog, CancelLeavesTheFontAsItWas) {
    FontSpec font;
    font.color = rgb(1, 2, 3);
    const FontSpec before = font;
    answerDialog(false, [](QDialog& d) { d.findChild<QFontDialog*>()->setCurrentFont(QFont("Liberation Serif", 20)); });
    EXPECT_FALSE(chooseFont(font, nullptr));
    EXPECT_EQ(font, before);
}

TEST(FontDialog, EscapeInAFieldCancelsTheWholeDialog) {
    FontSpec font;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* fonts = dialog->findChild<QFontDialog*>();
        fonts->setCurrentFont(QFont("Liberation Serif", 20));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(fonts, &escape);
    });
    EXPECT_FALSE(chooseFont(font, nullptr));  // returns at all: the outer dialog closed
    EXPECT_EQ(font, FontSpec{});
}

TEST(FontDialog, OkWithoutAChoiceKeepsAnAliasedName) {
    FontSpec font;  // "Arial", which the list shows under the family it stands for
    answerDialog(true);
    ASSERT_TRUE(chooseFont(font, nullptr));
    EXPECT_EQ(font, FontSpec{});
}

TEST(FontDialog, OkTakesFaceSizeAndStyleAndKeepsTheColour) {
    FontSpec font;
    answerDialog(true, [](QDialog& d) {
        QFont chosen("Liberation Serif", 12);
        chosen.setBold(true);
        d.findChild<QFontDialog*>()->setCurrentFont(chosen);
    });
    ASSERT_TRUE(chooseFont(font, nullptr));
    EXPECT_EQ(font.name, "Liberation Serif");
    EXPECT_EQ(font.sizePt, 12);
    EXPECT_TRUE(font.bold);
    EXPECT_EQ(font.color, FontSpec{}.color);
}

}  // namespace
}  // namespace zentrel
