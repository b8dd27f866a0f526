#pragma once
// "Étalonner entre les marques": the real length between the last two marks and
// its unit's name, so that the ruler reads a drawing at its own scale.

#include <QString>

#include "ui/dialogs/dialog_form.h"

class QDoubleSpinBox;
class QLineEdit;

namespace zentrel {

class TFormMarksCalibration : public DialogForm {
    Q_OBJECT
public:
    // `apartPx`: the marks' distance on the strip, said in the dialog.
    TFormMarksCalibration(QWidget* owner, int64_t apartPx, char decimalSeparator);

    QLabel* LablLength = nullptr;
    QDoubleSpinBox* SpinLength = nullptr;  // the real length, a decimal in the user's way of writing it
    QLabel* LablUnit = nullptr;
    QLineEdit* EditUnit = nullptr;        // the unit's name, "m", "km", "ft"...
    QLabel* LablApart = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "OK", the default button
    QPushButton* BitBtn2 = nullptr;  // "Annuler", also Escape and the close box

    [[nodiscard]] double length() const;
    [[nodiscard]] std::string unitName() const;
};

}  // namespace zentrel
