#pragma once
// The ruler window: its components and every handler that works on the ruler's
// state. The state and every computation live in the core; this class turns
// events into calls of the core and the core's answers into pixels.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "core/ruler/hit_test.h"
#include "core/ruler/instances.h"
#include "core/ruler/layout.h"
#include "core/ruler/main_menu.h"
#include "core/ruler/pointer_routing.h"
#include "core/ruler/readout.h"
#include "core/ruler/readout_room.h"
#include "core/ruler/ruler_state.h"
#include "ui/platform/text_pictures.h"
#include "ui/platform/window_tracker.h"
#include "ui/platform/ruler_services.h"
#include "ui/widgets/animated_image.h"
#include "ui/widgets/cursors.h"
#include "ui/widgets/image_control.h"
#include "ui/widgets/paint_box.h"

namespace zentrel {

struct IniWriteError;

class TFormRuler : public QWidget {
    Q_OBJECT
public:
    // The services must outlive the window.
    TFormRuler(RulerServices& services, RulerEnvironment environment);
    ~TFormRuler() override;

    [[nodiscard]] const RulerState& state() const { return m_state; }
    [[nodiscard]] RulerState& state() { return m_state; }

    // Components, in stacking order from the bottom up.
    ImageControl* ImagVertHead = nullptr;
    ImageControl* ImagHead = nullptr;
    QLabel* LablPos = nullptr;
    ImageControl* SpBnHorzVert = nullptr;
    ImageControl* SpBnSize = nullptr;
    PaintBox* PnBxTicks = nullptr;
    ImageControl* ImagCalculator = nullptr;
    AnimatedImage* Animated1 = nullptr;
    ImageControl* ImagBack = nullptr;
    ImageControl* ImagVertBack = nullptr;
    ImageControl* ImagMenu = nullptr;
    ImageControl* ImagExit = nullptr;
    AnimatedImage* Animated2 = nullptr;

    MainMenu PMnuMain;  // shows the state's checks when it opens
    QTimer* TimrCoords = nullptr;
    CursorTable Cursors;

    // Lifecycle.
    void FormCreate();
    void FormShow();
    void FormClose();
    void LoadSettings();
    void SaveSettings();

    // Layout and orientation.
    void ArrangeButtons();
    void PlaceSizeGrip();
    void SpBnHorzVertClick();
    [[nodiscard]] QSize LimitTrackSize() const;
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
    void CustomScale1Click();
    void CustomSettings1Click();
    void CalibrateMarks1Click();  // "Étalonner entre les marques..."
    void RealSize1Click();        // "Taille réelle"
    void CalibrateScreen1Click(); // "Étalonner l'écran...": the inch of the monitor the ruler lies on
    // A line saying what the last two marks measure, after a line feed; empty with fewer marks.
    [[nodiscard]] QString marksDistanceLine() const;
    void ChangeColor1Click();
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
    void MeasureEdges1Click();  // "Mesurer entre les bords", Ctrl+E
    void About1Click();
    void Animated1DblClick();  // both banners

    // The menu opens with its top-left corner at a screen point.
    void popupMenuAt(QPoint screenPoint);

signals:
    // The scale has been painted for the first time: what can wait for the ruler to show may start.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;  // FormPaint
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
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
    [[nodiscard]] Rect bounds() const;
    // The menu and exit buttons, which must stay within reach: in the window, for an orientation.
    [[nodiscard]] Rect handles(int32_t orientationFlag) const;
    // Brings the ruler back within the screens, as at start, after they changed.
    void keepOnScreens();
    // The desktop's inch and the window's scale on the screen a window at `window` would lie on.
    [[nodiscard]] ScreenScale screenScaleAt(const Rect& window) const;
    // Draws the window at `look`: its pictures, the places of its parts, the readout's font.
    void applyLook(WindowScale look);
    // Takes the inch and the scale of the screen the ruler now lies on.
    void followScreen();
    // With "Taille réelle", the inch of that monitor: calibrated, or as it reports its size.
    void takeRealInch(const ScreenScale& screenScale);
    // Carries out what the routing decides for one mouse event; true when the
    // control under the pointer must not see it.
    bool routeMouse(QMouseEvent* event, PointerTarget target);
    // Writes the readout for the pointer and the window as they are now.
    void showReadout();
    void reportWriteError(const IniWriteError& error);
    // Writes the count of running rulers that the start left for later, once.
    void writePendingCount();
    [[nodiscard]] std::filesystem::path settingsFolder() const;
    // The window's background: its profile stretched over the window, kept until
    // the window changes size or orientation.
    const QPixmap& background();
    void paintReadout();          // LablPos, opaque: what lies beneath it, then its text
    // The label's place and font for a reading: as designed, or wider, or smaller.
    void fitReadout(const QString& text);
    void fitReadoutBesideStrip();  // after the label or the strip moves
    // The lying head's readout well drawn wider by `byPx`, the rest of the head moved along.
    void growHeadWell(int32_t byPx);
    void showReading();           // the reading of m_pointer into LablPos
    // With "Mesurer entre les bords", the gap around m_pointer read from the
    // screen, the ruler lying at `window`, its brackets put on the strip; nothing
    // read while it is off.
    [[nodiscard]] std::optional<EdgesReading> readEdges(const Rect& window);
    [[nodiscard]] bool iconified() const;

    RulerServices& m_services;
    RulerEnvironment m_env;
    RulerState m_state;
    WindowTracker m_tracker;
    InstanceNumber m_instance;     // held from LoadSettings to SaveSettings
    // Whether the counter file counts this ruler: to be written once it is on the screen,
    // written, or left alone (it could not be written, or the number has gone back).
    enum class Counted { Pending, Yes, LeftAlone };
    Counted m_counted = Counted::LeftAlone;
    bool m_shownOnce = false;
    bool m_stripPainted = false;
    Rect m_readoutDesign;            // the label as the buttons' arrangement placed it
    bool m_readoutOverStrip = false;  // raised over the strip's numbers for a wide standing reading
    QPixmap m_headPicture;            // the lying head as drawn for the window's scale, once its well has grown
    int32_t m_headWellGrowth = 0;     // how much wider its readout well is drawn
    bool m_closed = false;
    int m_stripCursorNumber = 0;
    QPoint m_dragStartPos;      // the window's place when its own drag began
    QPoint m_dragStartPointer;  // the pointer then
    bool m_stripRight = false;
    GripAnchor m_gripAnchor = GripAnchor::TopRight;
    TextPictures m_scaleTexts;  // the scale's numbers, kept from one paint to the next
    QPixmap m_background;
    qint64 m_backgroundPicture = 0;  // the cache key of the profile it was stretched from
    std::optional<QPoint> m_pointer;  // at the last readout firing; nullopt: unknown
    std::optional<ReadoutInput> m_reading;  // what LablPos shows
    bool m_readingWaits = false;     // fired while iconified: shown when the window comes back
};

}  // namespace zentrel
