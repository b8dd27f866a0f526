#include "ui/dialogs/SetFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/help/help_topics.h"

namespace zentrel {

TFormCustomScale::TFormCustomScale(QWidget* owner) : DialogForm(owner, "Unité perso", {328, 143}, 12) {
    setObjectName("FormCustomScale");
    helpContext = HelpTopic::CustomUnit;
    Label1 = label("Label1", "Taille (Pixels par unité)", {23, 16});
    Label2 = label("Label2", "Echelons par unité", {23, 40});
    Label3 = label("Label3", "Afficher l'unité de valeur toutes les (unité(s))", {23, 64});
    SpinPixels = spinField("SpinPixels", kUnitPixelsRange, {267, 13, 57, 24}, Label1->text());
    SpinDivisions = spinField("SpinDivisions", kDivisionsRange, {267, 37, 57, 24}, Label2->text());
    SpinTickEvery = spinField("SpinTickEvery", kLabelEveryRange, {267, 61, 57, 24}, Label3->text());
    Label1->setBuddy(SpinPixels);
    Label2->setBuddy(SpinDivisions);
    Label3->setBuddy(SpinTickEvery);
    BitBtn1 = glyphButton("BitBtn1", "OK", QStyle::SP_DialogApplyButton, {136, 106, 75, 30});
    BitBtn1->setDefault(true);
    BitBtn2 = glyphButton("BitBtn2", "Annuler", QStyle::SP_DialogCancelButton, {216, 106, 75, 30});
    ButtPreview = button("ButtPreview", "Aperçu", {7, 112, 75, 25});
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtPreview, &QPushButton::clicked, this, [this] { ButtPreviewClick(); });
    setTabOrder(SpinPixels, SpinDivisions);
    setTabOrder(SpinDivisions, SpinTickEvery);
    setTabOrder(SpinTickEvery, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, ButtPreview);
    SpinPixels->setFocus();
}

void TFormCustomScale::showFields(const CustomUnitFields& f) {
    SpinPixels->setValue(f.unitPixels);
    SpinDivisions->setValue(f.divisions);
    SpinTickEvery->setValue(f.labelEveryUnits);
}

CustomUnitFields TFormCustomScale::fields() {
    return {spinValue(SpinPixels), spinValue(SpinDivisions), spinValue(SpinTickEvery)};
}

void TFormCustomScale::ButtPreviewClick() {
    if (onPreview) onPreview(fields());
}

}  // namespace zentrel
