#pragma once
// A dialog laid out in pixels as it was designed: a fixed client area, controls
// at their design bounds, a font given by its character height in pixels, centred
// on the screen, and a help topic that F1 asks for.

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStyle>
#include <functional>

#include "core/ruler/dialog_fields.h"
#include "core/ruler/window_scale.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace zentrel {

class DialogForm : public QDialog {
    Q_OBJECT
public:
    // `fontPixels`: the character height of the form's font, "Arial" (Liberation
    // Sans here, which has Arial's widths, so the design's positions hold).
    // Sizes and places are the design's, drawn at the scale of the window that
    // opens the dialog (its kLookPercentProperty), the design's own without one.
    DialogForm(QWidget* owner, const QString& caption, QSize clientSize, int fontPixels);

    // The scale a window draws its design at, in percent, as a property its dialogs read.
    static constexpr const char* kLookPercentProperty = "zentrelLookPercent";
    [[nodiscard]] WindowScale look() const { return m_look; }

    // The help topic of the form; 0: F1 does nothing.
    int helpContext = 0;
    // Runs with helpContext when F1 is pressed anywhere in the form.
    std::function<void(int context)> onHelp;

protected:
    // Builders: each control is placed at its design bounds and named for a screen reader.
    QLabel* label(const char* name, const QString& text, QPoint at);
    // A spin field with the range's bounds and step; `spokenName` is what a screen reader says.
    QSpinBox* spinField(const char* name, SpinRange range, const QRect& bounds, const QString& spokenName);
    QPushButton* button(const char* name, const QString& text, const QRect& bounds, QWidget* parent = nullptr);
    // A button with a glyph beside its caption, as OK and Cancel buttons carry
    // (SP_DialogApplyButton is the style's green tick, SP_DialogCancelButton its red cross).
    QPushButton* glyphButton(const char* name, const QString& text, QStyle::StandardPixmap glyph,
                             const QRect& bounds);

    // A design rectangle placed at the dialog's scale.
    void place(QWidget* control, const QRect& designBounds) const;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    WindowScale m_look;
};

// A spin field's value as its text gives it, brought within the range: the
// text is interpreted first, as when the field loses the focus, so that what
// the field shows is what is read. Text that is not a number reads as the minimum.
[[nodiscard]] int32_t spinValue(QSpinBox* field);

}  // namespace zentrel
