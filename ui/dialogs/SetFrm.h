#pragma once
// The custom unit dialog (unit SetFrm): the pixels of one unit, the ticks per
// unit and the units from one number to the next, with OK, Cancel and a preview
// that shows the values on the ruler while the dialog stays open.

#include "ui/dialogs/dialog_form.h"

namespace zentrel {

class TFormCustomScale : public DialogForm {
    Q_OBJECT
public:
    explicit TFormCustomScale(QWidget* owner);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QSpinBox* SpinPixels = nullptr;     // kUnitPixelsRange
    QSpinBox* SpinDivisions = nullptr;  // kDivisionsRange
    QSpinBox* SpinTickEvery = nullptr;  // kLabelEveryRange
    QPushButton* BitBtn1 = nullptr;      // "OK", the default button
    QPushButton* BitBtn2 = nullptr;      // "Annuler", also Escape and the close box
    QPushButton* ButtPreview = nullptr;  // "Aperçu"

    // Shows the values, each brought within its field's range.
    void showFields(const CustomUnitFields& fields);
    // The values as the fields' texts give them, each within its range.
    [[nodiscard]] CustomUnitFields fields();

    // The preview writes the fields into the ruler and repaints it.
    std::function<void(const CustomUnitFields&)> onPreview;
    void ButtPreviewClick();
};

}  // namespace zentrel
