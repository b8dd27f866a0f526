#include "ui/dialogs/FrmColor.h"

#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/platform/qt_font.h"

namespace zentrel {

TFormColor::TFormColor(QWidget* owner)
    // The design's font is the platform's small dialog font, 11 pixels high.
    : DialogForm(owner, "Changer les couleurs", {384, 115}, 11) {
    setObjectName("FormColor");
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(Bevel1, {8, 8, 281, 97});
    Bevel1->setAccessibleName("Marque");

    Label2 = label("Label2", "Marquer la couleur", {22, 37});

    PanlMark = new QFrame(this);
    // A little right of the design's 112: the label's text is a few pixels wider here.
    PanlMark->setObjectName("PanlMark");
    // A lowered outer edge around a raised inner one.
    PanlMark->setFrameStyle(QFrame::Box | QFrame::Sunken);
    place(PanlMark, {118, 32, 105, 21});
    PanlMark->setAutoFillBackground(true);
    PanlMark->setAccessibleName("Couleur de la marque");
    Label2->setBuddy(PanlMark);

    ButtMark = button("ButtMark", "...", {85, 3, 17, 15}, PanlMark);
    ButtMark->setAccessibleName("Choisir la couleur de la marque");
    OKBtn = button("OKBtn", "OK", {300, 8, 75, 25});
    OKBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Annuler", {300, 38, 75, 25});

    connect(ButtMark, &QPushButton::clicked, this, [this] { ButtMarkClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, ButtMark);
    OKBtn->setFocus();
    setMarkColor(0);
}

void TFormColor::setMarkColor(Color color) {
    m_color = color;
    QPalette palette = PanlMark->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    PanlMark->setPalette(palette);
    // A screen reader says the colour itself.
    PanlMark->setAccessibleDescription(toQColor(color).name());
}

void TFormColor::ButtMarkClick() {
    QColorDialog chooser(toQColor(m_color), this);
    chooser.setWindowTitle("Couleur");
    // Qt's own chooser, whose custom colours are always shown.
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (chooser.exec() == QDialog::Accepted) setMarkColor(fromQColor(chooser.selectedColor()));
}

}  // namespace zentrel
