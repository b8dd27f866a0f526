#include "ui/dialogs/FrmScale.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/help/help_topics.h"

namespace zentrel {

TFormScale::TFormScale(QWidget* owner) : DialogForm(owner, "Facteur d'échelle perso", {256, 134}, 12) {
    setObjectName("FormScale");
    helpContext = HelpTopic::CustomZoom;
    Label1 = label("Label1", "Facteur d'échelle (%)", {22, 40});
    SpinScale = spinField("SpinScale", kZoomPercentRange, {140, 37, 77, 24}, Label1->text());
    Label1->setBuddy(SpinScale);
    BitBtn1 = glyphButton("BitBtn1", "Ok", QStyle::SP_DialogApplyButton, {91, 96, 75, 31});
    BitBtn1->setDefault(true);
    BitBtn2 = glyphButton("BitBtn2", "Annuler", QStyle::SP_DialogCancelButton, {172, 96, 76, 31});
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(SpinScale, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    SpinScale->setFocus();
}

}  // namespace zentrel
