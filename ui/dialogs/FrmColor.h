#pragma once
// The mark colour dialog (unit FrmColor): a panel showing the colour being
// chosen, a "..." button that opens the colour chooser on it, OK and Cancel.

#include "core/canvas.h"
#include "ui/dialogs/dialog_form.h"

class QFrame;

namespace zentrel {

class TFormColor : public DialogForm {
    Q_OBJECT
public:
    explicit TFormColor(QWidget* owner);

    QFrame* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* PanlMark = nullptr;       // its colour is the dialog's working value
    QPushButton* ButtMark = nullptr;  // "...", inside the panel
    QPushButton* OKBtn = nullptr;     // the default button
    QPushButton* CancelBtn = nullptr;  // also Escape and the close box

    // The panel's colour.
    [[nodiscard]] Color markColor() const { return m_color; }
    void setMarkColor(Color color);

    // Opens the colour chooser on the panel's colour; a confirmed choice becomes the panel's.
    void ButtMarkClick();

private:
    Color m_color = 0;
};

}  // namespace zentrel
