#pragma once
// The ruler window: its state, its components and every handler that works on
// them. Computations live in the core beside this file; this class turns
// events into calls of the core and the core's answers into pixels.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "ui/widgets/animated_image.h"
#include "ui/platform/application.h"
#include "core/canvas.h"
#include "ui/widgets/cursors.h"
#include "ui/widgets/image_control.h"
#include "ui/widgets/paint_box.h"
#include "ui/platform/window_tracker.h"
#include "core/ruler/graduation.h"
#include "core/ruler/hit_test.h"
#include "core/ruler/main_menu.h"
#include "core/ruler/settings.h"

namespace zentrel {

// What the window needs from the system, passed in so that a test can stand in.
struct RulerServices {
    Application* app = nullptr;
    std::filesystem::path exeName;                             // the running program file
    int32_t screenPixelsPerInch = 96;                          // the desktop's logical resolution
    std::function<QPoint()> cursorPos;                         // the pointer on the screen
    std::function<void(const std::filesystem::path&)> startProgram;  // a detached process, no arguments
    std::function<void(int command, int data)> helpCommand;    // the help engine
    std::function<void(QWidget* owner)> runCalculator;         // a modal calculator
    std::function<bool(FontSpec& font, QWidget* owner)> chooseFont;  // false: cancelled, font untouched
    char decimalSeparator = '.';                               // the user's regional one
};

class TFormRuler : public QWidget {
    Q_OBJECT
public:
    explicit TFormRuler(RulerServices services);
    ~TFormRuler() override;

    // The ruler's state.
    bool FMoving = false;
    int32_t FDragX = 0;
    int32_t FDragY = 0;
    int32_t FScreenPPI = 0;
    std::unique_ptr<std::vector<int32_t>> FMarks;
    int32_t FBannerTicks = 0;
    int32_t FInstance = 0;
    float FZoom = 1.0f;
    int32_t FUnitPixels = 0;
    int32_t FDivisions = 0;
    int32_t FLabelStep = 0;
    Color FMarkColor = 0;

    // Components, in stacking order from the bottom up.
    ImageControl* ImagVertHead;
    ImageControl* ImagHead;
    QLabel* LablPos;
    ImageControl* SpBnHorzVert;  // its Tag is the orientation flag: 0 horizontal, 1 vertical
    ImageControl* SpBnSize;
    PaintBox* PnBxTicks;
    ImageControl* ImagCalculator;
    AnimatedImage* Animated1;
    ImageControl* ImagBack;
    ImageControl* ImagVertBack;
    ImageControl* ImagMenu;
    ImageControl* ImagExit;
    AnimatedImage* Animated2;

    MainMenu PMnuMain;
    struct {
        FontSpec Font;  // the scale's numbers; its colour is the ticks' colour too
    } FontDialog;
    QTimer* TimrCoords;
    CursorTable Cursors;

    static constexpr int HelpContext = 1000;  // the window's help topic

    // Lifecycle.
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void LoadSettings();
    void SaveSettings();

    // Layout and orientation.
    void ArrangeButtons();
    void PlaceSizeGrip();
    void SpBnHorzVertClick();
    [[nodiscard]] QSize LimitTrackSize() const;
    [[nodiscard]] int32_t orientationFlag() const { return SpBnHorzVert->Tag; }
    [[nodiscard]] int tickStripCursorNumber() const { return m_stripCursorNumber; }
    [[nodiscard]] bool tickStripAlignedRight() const { return m_stripRight; }

    // The strip.
    void PnBxTicksPaint(QPainter& painter);
    void PnBxTicksMouseDown(QMouseEvent* event);
    void DrawMarks();

    // Pointer.
    [[nodiscard]] HitCode NonClientHitTest(QPoint screenPoint, bool leftButtonHeld) const;
    // local: in the control that took the press; global: the pointer on the screen.
    void FormMouseDown(QPoint local, QPoint global);
    void FormMouseMove(QPoint global);
    void FormMouseUp();

    // Readout.
    void TimrCoordsTimer();

    // Commands.
    void N1001Click(MenuItem& sender);
    void Inches1Click(MenuItem& sender);
    void ImagMenuClick();
    void Minimize1Click();
    void Help1Click();
    void ChangeFont1Click();
    void NewRuler1Click();
    void Exit1Click();
    void ImagExitClick();
    void ImagCalculatorClick();
    void SnaptoScreen1Click();
    void ClearMarks1Click();

    // The menu opens with its top-left corner at a screen point.
    void popupMenuAt(QPoint screenPoint);

protected:
    void paintEvent(QPaintEvent* event) override;  // FormPaint
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    void wireMenu();
    void applyOrientationProps();
    void layoutTickStrip();
    [[nodiscard]] std::vector<QWidget*> childControls() const;
    [[nodiscard]] UnitChecks unitChecks() const;  // the unit items' checks
    [[nodiscard]] RulerSettings currentSettings() const;
    // Moves, resizes or rotates as the hit test says; true when the event was used up.
    bool routePointer(QMouseEvent* event);
    void reportWriteError(const IniWriteError& error) const;

    RulerServices m_services;
    WindowTracker m_tracker;
    bool m_counterClaimed = false;
    bool m_shownOnce = false;
    bool m_closed = false;
    int m_stripCursorNumber = 0;
    QPoint m_dragStartPos;       // the window's place when its own drag began
    QPoint m_dragStartPointer;   // the pointer then
    bool m_stripRight = false;
    GripAnchor m_gripAnchor = GripAnchor::TopRight;
};

}  // namespace zentrel
