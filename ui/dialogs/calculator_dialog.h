#pragma once
// The calculator window: a modal dialog titled "Calculator" showing a pocket
// calculator, worked with its buttons or the keyboard. It gives nothing back.

#include <QDialog>
#include <QString>

#include <map>

#include "core/calculator/calculator_engine.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zentrel {

class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    // The decimal separator is the one of the dialog's locale.
    explicit CalculatorDialog(QWidget* parent = nullptr);

    // The read-only display, accessible name "Affichage".
    [[nodiscard]] QLineEdit* display() const { return m_display; }
    // The button that presses `key`; every key has one.
    [[nodiscard]] QPushButton* button(CalculatorKey key) const { return m_buttons.at(key); }

protected:
    // Digits, "." and ",", + - * / (and × ÷), %, Enter or =, Backspace,
    // Delete (CE); Escape closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(CalculatorKey key);

    CalculatorEngine m_engine;
    QString m_decimalSeparator;
    QLineEdit* m_display = nullptr;
    QLabel* m_memoryIndicator = nullptr;
    std::map<CalculatorKey, QPushButton*> m_buttons;
};

// Shows the calculator modally over `parent`; returns QDialog's result code.
int execCalculator(QWidget* parent);

}  // namespace zentrel
