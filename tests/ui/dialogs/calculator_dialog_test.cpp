#include "ui/dialogs/calculator_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

namespace zentrel {
namespace {

// Sends a key as the keyboard would: to the widget with the focus, from which
// unhandled keys travel up to the dialog.
void typeKey(QDialog& dialog, int key, const QString& text = {}) {
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void typeText(QDialog& dialog, const QString& text) {
    for (const QChar c : text) typeKey(dialog, c.isDigit() ? Qt::Key_0 + c.digitValue() : 0, QString(c));
}

class CalculatorDialogTest : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        m_dialog = std::make_unique<CalculatorDialog>();
        m_dialog->show();
        m_dialog->activateWindow();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    [[nodiscard]] QString display() const { return m_dialog->display()->text(); }
    void click(CalculatorKey key) { m_dialog->button(key)->click(); }

    std::unique_ptr<CalculatorDialog> m_dialog;
};

TEST_F(CalculatorDialogTest, IsAModalDialogTitledCalculator) {
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Calculator"));
    EXPECT_TRUE(m_dialog->isModal());
    EXPECT_EQ(display(), QStringLiteral("0"));
    EXPECT_TRUE(m_dialog->display()->isReadOnly());
    EXPECT_TRUE(m_dialog->display()->alignment() & Qt::AlignRight);
}

TEST_F(CalculatorDialogTest, ButtonsCompute) {
    for (const CalculatorKey key : {CalculatorKey::Digit1, CalculatorKey::Add, CalculatorKey::Digit2}) click(key);
    EXPECT_EQ(display(), QStringLiteral("2"));
    click(CalculatorKey::Equals);
    EXPECT_EQ(display(), QStringLiteral("3"));
    for (const CalculatorKey key : {CalculatorKey::Divide, CalculatorKey::Digit0, CalculatorKey::Equals}) click(key);
    EXPECT_EQ(display(), QStringLiteral("Erreur"));
}

TEST_F(CalculatorDialogTest, KeyboardComputesWithoutClosingTheDialog) {
    struct KeyCase {
        QString typed;
        int finalKey;  // 0: none
        QString display;
    };
    for (const KeyCase& c : {KeyCase{"12*3", Qt::Key_Return, "36"},
                             KeyCase{"7-2", Qt::Key_Enter, "5"},
                             KeyCase{"9/4=", 0, "2.25"},
                             KeyCase{"1,5+1.5=", 0, "3"},  // both points type the decimal point
                             KeyCase{"200+10%=", 0, "220"},
                             KeyCase{"123", Qt::Key_Backspace, "12"},
                             KeyCase{"5+123", Qt::Key_Delete, "0"}}) {
        click(CalculatorKey::Clear);
        typeText(*m_dialog, c.typed);
        if (c.finalKey != 0) typeKey(*m_dialog, c.finalKey);
        EXPECT_EQ(display(), c.display) << c.typed.toStdString();
        EXPECT_TRUE(m_dialog->isVisible()) << c.typed.toStdString();
    }
}

TEST_F(CalculatorDialogTest, KeysStillReachTheCalculatorAfterAButtonIsClicked) {
    m_dialog->button(CalculatorKey::Digit4)->setFocus();
    click(CalculatorKey::Digit4);
    typeText(*m_dialog, QStringLiteral("+1"));
    typeKey(*m_dialog, Qt::Key_Return);
    EXPECT_EQ(display(), QStringLiteral("5"));
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(CalculatorDialogTest, EscapeCloses) {
    typeKey(*m_dialog, Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
}

TEST_F(CalculatorDialogTest, OkCloses) {
    auto* box = m_dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    box->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
}

TEST_F(CalculatorDialogTest, MemoryIndicatorFollowsTheMemory) {
    auto* indicator = m_dialog->findChild<QLabel*>(QStringLiteral("memoryIndicator"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->text().isEmpty());
    click(CalculatorKey::Digit5);
    click(CalculatorKey::MemoryStore);
    EXPECT_EQ(indicator->text(), QStringLiteral("M"));
    click(CalculatorKey::MemoryClear);
    EXPECT_TRUE(indicator->text().isEmpty());
}

TEST_F(CalculatorDialogTest, EverythingHasADistinctAccessibleName) {
    EXPECT_EQ(m_dialog->display()->accessibleName(), QStringLiteral("Affichage"));
    QSet<QString> names;
    const auto buttons = m_dialog->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
        EXPECT_FALSE(names.contains(button->accessibleName())) << button->accessibleName().toStdString();
        names.insert(button->accessibleName());
    }
    // Every key of the engine, plus OK.
    EXPECT_EQ(names.size(), static_cast<int>(CalculatorKey::MemoryStore) + 2);
    EXPECT_EQ(m_dialog->button(CalculatorKey::Add)->accessibleName(), QStringLiteral("plus"));
    EXPECT_EQ(m_dialog->button(CalculatorKey::Equals)->accessibleName(), QStringLiteral("égal"));
    EXPECT_EQ(m_dialog->button(CalculatorKey::Digit7)->accessibleName(), QStringLiteral("7"));
}

TEST(CalculatorDialogLocale, ShowsTheLocalesDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CalculatorDialog dialog;
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(dialog.button(CalculatorKey::Point)->text(), QStringLiteral(","));
    for (const CalculatorKey key : {CalculatorKey::Digit1, CalculatorKey::Point, CalculatorKey::Digit5}) {
        dialog.button(key)->click();
    }
    EXPECT_EQ(dialog.display()->text(), QStringLiteral("1,5"));
}

TEST(ExecCalculator, RunsModallyUntilClosed) {
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        EXPECT_NE(modal, nullptr);
        // Whatever happens, the dialog must end for the test to end.
        const auto dialogs = QApplication::topLevelWidgets();
        for (QWidget* widget : dialogs) {
            auto* dialog = qobject_cast<CalculatorDialog*>(widget);
            if (!dialog || !dialog->isVisible()) continue;
            EXPECT_EQ(dialog, modal);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Calculator"));
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog, &escape);
        }
    });
    EXPECT_EQ(execCalculator(nullptr), QDialog::Rejected);
}

}  // namespace
}  // namespace zentrel
