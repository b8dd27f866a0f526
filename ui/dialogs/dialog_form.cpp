#include "ui/dialogs/dialog_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "ui/platform/frame_centring.h"

namespace zentrel {

DialogForm::DialogForm(QWidget* owner, const QString& caption, QSize clientSize, int fontPixels)
    // A dialog border: a title and a close box, no minimise or maximise buttons.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_look{owner && owner->property(kLookPercentProperty).isValid() ? owner->property(kLookPercentProperty).toInt()
                                                                       : 100} {
    setWindowTitle(caption);
    setAccessibleName(caption);
    QFont designFont("Arial");
    designFont.setPixelSize(m_look.px(fontPixels));
    setFont(designFont);
    setFixedSize(m_look.px(clientSize.width()), m_look.px(clientSize.height()));
    // Modal to the ruler only: the help window that F1 opens stays usable meanwhile.
    setWindowModality(Qt::WindowModal);
    keepCentredOnScreen(*this, owner ? owner->screen() : nullptr);
}

QLabel* DialogForm::label(const char* name, const QString& text, QPoint at) {
    auto* control = new QLabel(text, this);
    control->setObjectName(name);
    control->setMargin(0);
    control->setIndent(0);
    control->move(m_look.px(at.x()), m_look.px(at.y()));
    control->adjustSize();  // an auto-sized label, as designed
    return control;
}

QSpinBox* DialogForm::spinField(const char* name, SpinRange range, const QRect& bounds, const QString& spokenName) {
    auto* field = new QSpinBox(this);
    field->setObjectName(name);
    field->setRange(range.min, range.max);
    field->setSingleStep(range.increment);
    // Text that is not a number in range becomes the nearest value in range, never
    // the previous one: an empty field reads as the minimum.
    field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    place(field, bounds);
    field->setAccessibleName(spokenName);
    return field;
}

QPushButton* DialogForm::button(const char* name, const QString& text, const QRect& bounds, QWidget* parent) {
    auto* control = new QPushButton(text, parent ? parent : this);
    control->setObjectName(name);
    place(control, bounds);
    return control;
}

void DialogForm::place(QWidget* control, const QRect& designBounds) const {
    const Rect r = m_look.rect({designBounds.x(), designBounds.y(), designBounds.width(), designBounds.height()});
    control->setGeometry(r.left, r.top, r.width, r.height);
}

QPushButton* DialogForm::glyphButton(const char* name, const QString& text, QStyle::StandardPixmap glyph,
                                     const QRect& bounds) {
    QPushButton* control = button(name, text, bounds);
    control->setIcon(style()->standardIcon(glyph, nullptr, control));
    control->setIconSize(QSize(m_look.px(16), m_look.px(16)));
    return control;
}

void DialogForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (helpContext != 0 && onHelp) onHelp(helpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogForm::showEvent(QShowEvent* event) {
    // The field that has the focus opens with its text selected, so that typing replaces it.
    if (auto* field = qobject_cast<QSpinBox*>(focusWidget())) field->selectAll();
    QDialog::showEvent(event);
}

int32_t spinValue(QSpinBox* field) {
    field->interpretText();
    return field->value();
}

}  // namespace zentrel
