#include "ui/dialogs/font_dialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/qt_font.h"

namespace zentrel {
namespace {

void showSwatch(QLabel* swatch, const QColor& color) {
    swatch->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(color.name()));
    swatch->setAccessibleName(QString("Couleur %1").arg(color.name()));
}

}  // namespace

bool chooseFont(FontSpec& font, QWidget* owner) {
    QDialog dialog(owner);
    dialog.setWindowTitle("Police");
    dialog.setAccessibleName("Police");

    auto* fonts = new QFontDialog(&dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setCurrentFont(toQFont(font));
    // "Arial" is an alias the list does not hold; the dialog shows the family it
    // resolves to. Confirming without picking another keeps the name as it was.
    const QString shownFamily = fonts->currentFont().family();
    // Embedded in our dialog, not a window of its own; Enter and Escape in its
    // fields answer our dialog instead of hiding the embedded one.
    fonts->setWindowFlags(Qt::Widget);
    QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
    QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);

    QColor color = toQColor(font.color);
    auto* colorLabel = new QLabel("Couleur :", &dialog);
    auto* swatch = new QLabel(&dialog);
    swatch->setFixedSize(40, 18);
    showSwatch(swatch, color);
    auto* colorButton = new QPushButton("Choisir la couleur...", &dialog);
    colorButton->setAccessibleName("Choisir la couleur");
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor picked = QColorDialog::getColor(color, &dialog, "Couleur");
        if (picked.isValid()) {
            color = picked;
            showSwatch(swatch, color);
        }
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText("Annuler");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(swatch);
    colorRow->addWidget(colorButton);
    colorRow->addStretch();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = fonts->currentFont();
    if (chosen.family() != shownFamily) font.name = chosen.family().toStdString();
    font.sizePt = chosen.pointSize() > 0 ? chosen.pointSize() : font.sizePt;
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    font.strikeOut = chosen.strikeOut();
    font.color = fromQColor(color);
    return true;
}

}  // namespace zentrel
