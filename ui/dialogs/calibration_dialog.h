#pragma once
// "Étalonner l'écran": a bank card or a 10 cm bar drawn at the monitor's inch as
// the ruler knows it, which the user stretches until it matches the real object
// held against the glass; the inch that gives that length is the monitor's own.

#include <QWidget>
#include <functional>
#include <optional>

#include "core/ruler/calibration.h"
#include "ui/dialogs/dialog_form.h"
#include "ui/platform/desktop_scale.h"

class QRadioButton;

namespace zentrel {

// The drawing, in screen pixels whatever the window's scale, from its left edge:
// the card's outline or the bar with its centimetres. Its right edge follows the
// mouse from a press near it, or the arrow keys.
class CalibrationDrawing : public QWidget {
public:
    CalibrationDrawing(CalibrationGauge& gauge, WindowScale look, QWidget* parent);

    std::function<void()> onChanged;  // after the length changed
    [[nodiscard]] static constexpr int leftPx() { return 0; }  // where the object's left edge lies

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int rightEdgePx() const { return leftPx() + m_gauge.lengthPx() - 1; }
    [[nodiscard]] bool nearRightEdge(int x) const;
    void setLength(int32_t lengthPx);

    CalibrationGauge& m_gauge;
    WindowScale m_look;
    std::optional<int> m_grabOffsetPx;  // while the edge is dragged: the edge's distance from the pointer
};

class TFormCalibrate : public DialogForm {
    Q_OBJECT
public:
    // `calibrated`: the monitor's inch as last calibrated, if ever; the estimate is
    // that, or the size the monitor reports, or the desktop's inch.
    TFormCalibrate(QWidget* owner, const ScreenScale& screen, std::optional<double> calibrated,
                   int32_t monitorWidthPx, char decimalSeparator);

    QRadioButton* RadioCard = nullptr;    // "Carte bancaire", checked at first
    QRadioButton* RadioBar = nullptr;     // "Règle de 10 cm"
    QLabel* LablHint = nullptr;           // how to match the drawing
    QLabel* LablNoSize = nullptr;         // null unless the monitor reports no size and was never calibrated
    CalibrationDrawing* PnBxDrawing = nullptr;
    QLabel* LablPpi = nullptr;            // "96,37 pixels par pouce"
    QPushButton* BitBtn1 = nullptr;       // "OK", the default button
    QPushButton* BitBtn2 = nullptr;       // "Annuler", also Escape and the close box

    // The inch the drawing now stands for, to 0.01.
    [[nodiscard]] double pixelsPerInch() const { return m_gauge.pixelsPerInch(); }

private:
    void showTarget(CalibrationTarget target);
    void showInch();
    // Places the drawing and what lies below it; the dialog grows (never shrinks
    // while open, so the drawing's left edge stays under the user's object) to hold it.
    void layoutDrawing();

    CalibrationGauge m_gauge;
    char m_decimalSeparator;
    int m_drawingTop = 0;  // in the dialog, below the texts
    QSize m_room;          // the drawing's area, at least as large as the drawing has been
    int m_widestPx = 0;    // the most the dialog may take on its screen
};

}  // namespace zentrel
