#include "ui/dialogs/marks_calibration_dialog.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "core/help/help_topics.h"

namespace zentrel {

TFormMarksCalibration::TFormMarksCalibration(QWidget* owner, int64_t apartPx, char decimalSeparator)
    : DialogForm(owner, "Étalonner entre les marques", {360, 152}, 12) {
    setObjectName("FormMarksCalibration");
    helpContext = HelpTopic::MarksCalibration;
    LablLength = label("LablLength", "Longueur réelle entre les deux dernières marques :", {14, 14});
    SpinLength = new QDoubleSpinBox(this);
    SpinLength->setObjectName("SpinLength");
    // The user's decimal separator, as the readout writes it.
    SpinLength->setLocale(decimalSeparator == ',' ? QLocale(QLocale::French) : QLocale::c());
    SpinLength->setDecimals(4);
    SpinLength->setRange(0.0001, 1e9);
    SpinLength->setValue(1.0);
    SpinLength->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    place(SpinLength, {14, 36, 150, 24});
    SpinLength->setAccessibleName("Longueur réelle");
    LablLength->setBuddy(SpinLength);
    LablUnit = label("LablUnit", "Unité :", {182, 40});
    EditUnit = new QLineEdit(this);
    EditUnit->setObjectName("EditUnit");
    EditUnit->setMaxLength(24);
    EditUnit->setText("m");
    place(EditUnit, {232, 36, 112, 24});
    EditUnit->setAccessibleName("Unité");
    LablUnit->setBuddy(EditUnit);
    LablApart = label("LablApart", QString("Les marques sont à %1 pixels l'une de l'autre.").arg(apartPx), {14, 74});
    BitBtn1 = glyphButton("BitBtn1", "OK", QStyle::SP_DialogApplyButton, {186, 112, 75, 31});
    BitBtn1->setDefault(true);
    BitBtn2 = glyphButton("BitBtn2", "Annuler", QStyle::SP_DialogCancelButton, {270, 112, 80, 31});
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(SpinLength, EditUnit);
    setTabOrder(EditUnit, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    SpinLength->setFocus();
}

double TFormMarksCalibration::length() const {
    SpinLength->interpretText();
    return SpinLength->value();
}

std::string TFormMarksCalibration::unitName() const { return EditUnit->text().toStdString(); }

}  // namespace zentrel
