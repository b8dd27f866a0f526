#pragma once
// The custom zoom dialog (unit FrmScale): one spin field for a percentage from
// 1 to 1000, OK and Cancel. It only shows and reads the field; the ruler's
// command decides what the answer does.

#include "ui/dialogs/dialog_form.h"

namespace zentrel {

class TFormScale : public DialogForm {
    Q_OBJECT
public:
    explicit TFormScale(QWidget* owner);

    QLabel* Label1 = nullptr;
    QSpinBox* SpinScale = nullptr;  // percent, kZoomPercentRange
    QPushButton* BitBtn1 = nullptr;  // "Ok", the default button
    QPushButton* BitBtn2 = nullptr;  // "Annuler", also Escape and the close box

    // The field's percentage, as its text gives it, within 1..1000.
    [[nodiscard]] int32_t scalePercent() { return spinValue(SpinScale); }
};

}  // namespace zentrel
