#include "ui/ruler/MainFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "core/app/command_line.h"
#include "core/app/product.h"
#include "core/numeric.h"
#include "core/ruler/cursor_shapes.h"
#include "core/ruler/design_table.h"
#include "core/ruler/dialog_fields.h"
#include "core/ruler/instances.h"
#include "core/ruler/keyboard.h"
#include "core/ruler/marks.h"
#include "core/ruler/readout.h"
#include "ui/dialogs/AboutFrm.h"
#include "ui/dialogs/FrmColor.h"
#include "ui/dialogs/dialog_form.h"
#include "ui/dialogs/FrmScale.h"
#include "ui/dialogs/SetFrm.h"
#include "ui/dialogs/marks_calibration_dialog.h"
#include "ui/dialogs/calibration_dialog.h"
#include "ui/platform/qt_canvas.h"
#include "ui/platform/startup_trace.h"
#include "ui/web/open_in_browser.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/popup_menu_view.h"

namespace zentrel {
namespace {

// How long after showing the count of running rulers is written where no paint came first.
constexpr int kCountAfterShowMs = 1000;

Rect toRect(const QRect& r) { return Rect{r.x(), r.y(), r.width(), r.height()}; }
QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
// Every screen's rectangle on the desktop, in screen pixels.
std::vector<Rect> screenRects() {
    std::vector<Rect> rects;
    for (const QScreen* screen : QGuiApplication::screens()) rects.push_back(toRect(screen->geometry()));
    return rects;
}

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Places a control as designed, and gives it its hint and a name a screen reader can say.
template <typename Widget>
Widget* designed(Widget* control, Component component) {
    const ComponentDesign& d = designOf(component);
    control->setObjectName(text(d.name));
    control->setGeometry(toQRect(d.bounds));
    control->setVisible(d.visible);
    // The hint first: a screen reader takes a picture with a hint for a button.
    if (!d.hint.empty()) control->setToolTip(text(d.hint));
    control->setAccessibleName(text(d.hint.empty() ? d.name : d.hint));
    return control;
}

// The pictures come with the window's look (applyLook), once the screen it lies on is known.
ImageControl* image(QWidget* parent, Component component) {
    const ComponentDesign& d = designOf(component);
    auto* control = designed(new ImageControl(parent, text(d.name)), component);
    if (!d.hint.empty()) control->setCursor(Qt::ArrowCursor);  // the buttons
    return control;
}

AnimatedImage* banner(QWidget* parent, Component component, AnimatedImage::FrameOrientation frames) {
    auto* control = new AnimatedImage(parent);
    control->setFrameOrientation(frames);
    control->setCursor(Qt::PointingHandCursor);
    control->setAttribute(Qt::WA_OpaquePaintEvent);  // a new frame repaints the banner alone
    return designed(control, component);
}

PointerButton buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return PointerButton::Left;
    case Qt::RightButton: return PointerButton::Right;
    case Qt::MiddleButton: return PointerButton::Middle;
    default: return PointerButton::None;
    }
}

Key keyOf(int key) {
    switch (key) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_C: return Key::C;
    case Qt::Key_E: return Key::E;
    case Qt::Key_Q: return Key::Q;
    case Qt::Key_Menu: return Key::Menu;
    case Qt::Key_F10: return Key::F10;
    case Qt::Key_F1: return Key::F1;
    default: return Key::Other;
    }
}

KeyModifiers modifiersOf(Qt::KeyboardModifiers m) {
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier),
            m.testFlag(Qt::MetaModifier)};
}

// A new ruler opens this far right of and below the one that started it, so that it is seen.
constexpr int kNewRulerOffsetPx = 20;

std::optional<PointerEventKind> kindOf(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress: return PointerEventKind::Press;
    case QEvent::MouseButtonDblClick: return PointerEventKind::DoubleClick;
    case QEvent::MouseMove: return PointerEventKind::Move;
    case QEvent::MouseButtonRelease: return PointerEventKind::Release;
    default: return std::nullopt;
    }
}

}  // namespace

TFormRuler::TFormRuler(RulerServices& services, RulerEnvironment environment)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_services(services),
      m_env(std::move(environment)),
      m_tracker(*this) {
    setObjectName("FormRuler");
    setWindowTitle(m_env.title);
    setAccessibleName(windowTitle());
    setAccessibleDescription(text(kWindowHint));
    setFocusPolicy(Qt::StrongFocus);
    // The platform's default place for a new window of this kind: the screen's
    // top-left corner, or beside the ruler that started this one.
    const Point start = m_env.at.value_or(Point{0, 0});
    setGeometry(QRect(QPoint(start.x, start.y), QSize(kDesignClientSize.width, kDesignClientSize.height)));
    createComponents();
    wireMenu();
    FormCreate();
    // A screen unplugged or made smaller may leave the ruler out of reach: it comes back as at start.
    const auto follow = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &TFormRuler::keepOnScreens);
    };
    for (QScreen* screen : QGuiApplication::screens()) follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen* screen) {
        follow(screen);
        keepOnScreens();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { QTimer::singleShot(0, this, &TFormRuler::keepOnScreens); });
    // Once the scale is on the screen, or a moment after showing where nothing paints it.
    connect(this, &TFormRuler::firstPainted, this, &TFormRuler::writePendingCount, Qt::QueuedConnection);
}

TFormRuler::~TFormRuler() = default;

void TFormRuler::createComponents() {
    using Frames = AnimatedImage::FrameOrientation;
    ImagVertHead = image(this, Component::ImagVertHead);
    ImagHead = image(this, Component::ImagHead);

    LablPos = designed(new QLabel("LablPos", this), Component::LablPos);
    QFont labelFont("Arial");
    labelFont.setPixelSize(kReadoutFontPixels);
    LablPos->setFont(labelFont);
    LablPos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LablPos->setMargin(0);
    LablPos->setIndent(0);
    LablPos->setAutoFillBackground(false);
    // It paints what lies beneath it itself: a new reading repaints the label alone.
    LablPos->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette labelPalette = LablPos->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    LablPos->setPalette(labelPalette);
    // A screen reader says the reading itself: the label's text is its name.
    LablPos->setAccessibleName(QString());
    LablPos->setAccessibleDescription("Position du pointeur");

    SpBnHorzVert = image(this, Component::SpBnHorzVert);
    SpBnSize = image(this, Component::SpBnSize);
    SpBnSize->setCursor(Qt::SizeHorCursor);

    PnBxTicks = designed(new PaintBox(this, "PnBxTicks"), Component::PnBxTicks);
    PnBxTicks->setAccessibleName("Graduation");
    PnBxTicks->onPaint = [this](QPainter& painter) { PnBxTicksPaint(painter); };

    ImagCalculator = image(this, Component::ImagCalculator);
    Animated1 = banner(this, Component::Animated1, Frames::Vertical);
    ImagBack = image(this, Component::ImagBack);
    ImagVertBack = image(this, Component::ImagVertBack);
    ImagMenu = image(this, Component::ImagMenu);
    ImagExit = image(this, Component::ImagExit);
    Animated2 = banner(this, Component::Animated2, Frames::Horizontal);

    for (QWidget* child : childControls()) child->installEventFilter(this);

    connect(SpBnHorzVert, &ImageControl::clicked, this, [this] { SpBnHorzVertClick(); });
    connect(ImagCalculator, &ImageControl::clicked, this, [this] { ImagCalculatorClick(); });
    connect(ImagMenu, &ImageControl::clicked, this, [this] { ImagMenuClick(); });
    connect(ImagExit, &ImageControl::clicked, this, [this] { ImagExitClick(); });
    connect(PnBxTicks, &PaintBox::mousePressed, this, [this](QMouseEvent* e) { PnBxTicksMouseDown(e); });
    for (AnimatedImage* b : {Animated1, Animated2}) {
        connect(b, &AnimatedImage::doubleClicked, this, [this] { Animated1DblClick(); });
    }

    TimrCoords = new QTimer(this);
    TimrCoords->setObjectName("TimrCoords");
    TimrCoords->setInterval(kReadoutIntervalMs);
    connect(TimrCoords, &QTimer::timeout, this, [this] { TimrCoordsTimer(); });
    TimrCoords->start();
}

void TFormRuler::wireMenu() {
    const auto zoom = [this](MenuItem& sender) { N1001Click(sender); };
    const auto unit = [this](MenuItem& sender) { Inches1Click(sender); };
    PMnuMain.Minimize1->onClick = [this](MenuItem&) { Minimize1Click(); };
    PMnuMain.About1->onClick = [this](MenuItem&) { About1Click(); };
    PMnuMain.Help1->onClick = [this](MenuItem&) { Help1Click(); };
    for (MenuItem* item : {PMnuMain.Inches1, PMnuMain.Pixels1, PMnuMain.CM1, PMnuMain.Custom1, PMnuMain.Calibrated1}) {
        item->onClick = unit;
    }
    for (MenuItem* item : {PMnuMain.N1001, PMnuMain.N751, PMnuMain.N501, PMnuMain.N251}) item->onClick = zoom;
    PMnuMain.CustomScale1->onClick = [this](MenuItem&) { CustomScale1Click(); };
    PMnuMain.CustomSettings1->onClick = [this](MenuItem&) { CustomSettings1Click(); };
    PMnuMain.CalibrateMarks1->onClick = [this](MenuItem&) { CalibrateMarks1Click(); };
    PMnuMain.RealSize1->onClick = [this](MenuItem&) { RealSize1Click(); };
    PMnuMain.CalibrateScreen1->onClick = [this](MenuItem&) { CalibrateScreen1Click(); };
    PMnuMain.ChangeColor1->onClick = [this](MenuItem&) { ChangeColor1Click(); };
    PMnuMain.ClearMarks1->onClick = [this](MenuItem&) { ClearMarks1Click(); };
    PMnuMain.MeasureEdges1->onClick = [this](MenuItem&) { MeasureEdges1Click(); };
    PMnuMain.SnaptoScreen1->onClick = [this](MenuItem&) { SnaptoScreen1Click(); };
    PMnuMain.ChangeFont1->onClick = [this](MenuItem&) { ChangeFont1Click(); };
    PMnuMain.NewRuler1->onClick = [this](MenuItem&) { NewRuler1Click(); };
    PMnuMain.Exit1->onClick = [this](MenuItem&) { Exit1Click(); };
}

std::vector<QWidget*> TFormRuler::childControls() const {
    return {ImagVertHead, ImagHead, LablPos,      SpBnHorzVert, SpBnSize, PnBxTicks, ImagCalculator,
            Animated1,    ImagBack, ImagVertBack, ImagMenu,     ImagExit, Animated2};
}

Rect TFormRuler::bounds() const { return toRect(geometry()); }

// ---- Lifecycle ----------------------------------------------------------

void TFormRuler::FormCreate() {
    m_state.scale.FZoom = 1.0f;
    m_state.FBannerTicks = 0;
    m_state.FMarks.clear();
    m_state.FMoving = false;
    m_state.scale.FScreenPPI = m_env.screenScale(screen()).pixelsPerInch;
    Cursors.add(kHorzCursor, toQCursor(horzCursorShape()));
    Cursors.add(kVertCursor, toQCursor(vertCursorShape()));
    LoadSettings();
    if (const auto zoom = m_state.scale.zooms.first()) putZoomInForce(m_state, *zoom);
    applyOrientationProps();
}

void TFormRuler::applyOrientationProps() {
    const OrientationProps props = orientationProps(m_state.orientationFlag);
    m_stripCursorNumber = props.stripCursor;
    PnBxTicks->setCursor(Cursors.cursor(props.stripCursor));
    SpBnSize->setCursor(props.gripCursor == GripCursor::SizeWE ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    m_stripRight = props.stripEdge == StripEdge::Right;
    Animated1->setVisible(props.horizontalBannerVisible);
    Animated2->setVisible(props.verticalBannerVisible);
    layoutTickStrip();
}

void TFormRuler::layoutTickStrip() {
    PnBxTicks->setGeometry(toQRect(tickStripBounds(m_stripRight ? 1 : 0, {width(), height()}, m_state.look)));
    fitReadoutBesideStrip();
}

void TFormRuler::fitReadout(const QString& text) {
    // The whole reading shows: in the label as designed, in the room beside it, or in a smaller font.
    QFont font = LablPos->font();
    const int designPx = m_state.look.px(kReadoutFontPixels);
    const QStringList lines = text.split('\n');
    const auto measured = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        return Size{widest, metrics.lineSpacing() * static_cast<int32_t>(lines.size())};
    };
    const bool lying = !isVertical(m_state);
    AnimatedImage* banner = lying ? Animated1 : Animated2;
    const ReadoutRoom room{m_state.orientationFlag, m_readoutDesign,
                           m_state.look.rect(designOf(lying ? Component::Animated1 : Component::Animated2).bounds),
                           toRect(SpBnSize->geometry()), toRect(PnBxTicks->geometry()), m_state.look};
    int px = designPx;
    font.setPixelSize(px);
    // Before the first reading the label holds nothing to show: it keeps its
    // design, and the fonts are not loaded before the window maps.
    ReadoutPlace place = placeReadout(room, m_reading ? measured(font) : Size{});
    for (const int smallest = m_state.look.px(5); m_reading && !place.fits && px > smallest;) {
        font.setPixelSize(--px);
        place = placeReadout(room, measured(font));
    }
    if (LablPos->font().pixelSize() != px) LablPos->setFont(font);
    if (LablPos->geometry() != toQRect(place.label)) LablPos->setGeometry(toQRect(place.label));
    if (lying) growHeadWell(place.label.width - m_readoutDesign.width);
    if (m_readoutOverStrip != place.overStrip) {
        m_readoutOverStrip = place.overStrip;
        if (place.overStrip) {
            LablPos->raise();
        } else {
            LablPos->stackUnder(SpBnHorzVert);  // its place among the components as designed
        }
    }
    const bool bannerShown = place.banner.has_value();
    if (bannerShown && banner->geometry() != toQRect(*place.banner)) banner->setGeometry(toQRect(*place.banner));
    if (banner->isVisible() != bannerShown && (lying ? m_state.orientationFlag == 0 : true)) {
        banner->setVisible(bannerShown && orientationProps(m_state.orientationFlag).horizontalBannerVisible == lying);
    }
    fitReadoutBesideStrip();
}

void TFormRuler::growHeadWell(int32_t byPx) {
    byPx = std::max(byPx, 0);
    if (byPx == m_headWellGrowth) return;
    m_headWellGrowth = byPx;
    if (m_headPicture.isNull()) m_headPicture = ImagHead->picture();  // the head as drawn at this look
    const QPixmap& head = m_headPicture;
    if (byPx == 0) {
        ImagHead->setPicture(head);
        ImagHead->resize(head.size());
        return;
    }
    // The head as drawn, parted in the middle of the readout's well, the well's
    // middle column repeated in between.
    const int split = std::clamp(m_readoutDesign.left + m_readoutDesign.width / 2 - ImagHead->x(), 0, head.width() - 1);
    QPixmap grown(head.width() + byPx, head.height());
    grown.fill(Qt::transparent);
    {
        QPainter painter(&grown);
        painter.drawPixmap(0, 0, head, 0, 0, split, head.height());
        painter.drawPixmap(QRect(split, 0, byPx, head.height()), head, QRect(split, 0, 1, head.height()));
        painter.drawPixmap(split + byPx, 0, head, split, 0, head.width() - split, head.height());
    }
    ImagHead->setPicture(grown);
    ImagHead->resize(grown.size());
}

void TFormRuler::fitReadoutBesideStrip() {
    // On a standing ruler the strip lies over the label's far end, and what the
    // label repaints there the strip must repaint above it: that end is left out
    // of the label's contents rect. A label raised over the strip shows whole.
    if (m_readoutOverStrip) {
        if (!LablPos->contentsMargins().isNull()) LablPos->setContentsMargins(QMargins());
        return;
    }
    const QRect label = LablPos->geometry();
    const QRect under = label.intersected(PnBxTicks->geometry());
    const bool atRight = !under.isEmpty() && under.height() == label.height() && under.right() == label.right();
    const bool atBottom = !under.isEmpty() && under.width() == label.width() && under.bottom() == label.bottom();
    const QMargins margins(0, 0, atRight ? under.width() : 0, atBottom && !atRight ? under.height() : 0);
    if (LablPos->contentsMargins() != margins) LablPos->setContentsMargins(margins);
}

void TFormRuler::LoadSettings() {
    const std::filesystem::path counter = counterFilePath(settingsFolder(), m_env.exeName);
    traceStartup("components");
    // The count is written once the ruler is on the screen: a file written safely may wait for the disk.
    InstanceClaim claim = claimInstance(counter, kInstanceLockWait, true);
    traceStartup("instance number");
    m_instance = std::move(claim.number);
    m_state.FInstance = m_instance.value();
    m_counted = !claim.counted ? Counted::Pending : claim.error ? Counted::LeftAlone : Counted::Yes;
    if (claim.error) {
        // Shown once the window is up; the ruler goes on with its settings.
        const IniWriteError error = *claim.error;
        QTimer::singleShot(0, this, [this, error] { reportWriteError(error); });
    }

    const IniDocument doc = loadIniFile(settingsFilePath(settingsFolder(), m_state.FInstance));
    const RulerSettings s = readSettings(doc, bounds());
    applySettings(m_state, s);
    // Drawn at the scale of the screen it is to lie on, its size keeping the look it was saved with.
    const ScreenScale there = screenScaleAt(s.bounds);
    Rect r = s.bounds;
    r.width = m_state.look.to(there.look, r.width);
    r.height = m_state.look.to(there.look, r.height);
    m_state.scale.FScreenPPI = there.pixelsPerInch;
    takeRealInch(there);
    applyLook(there.look);
    setGeometry(toQRect(showableBounds(r, bounds(), screenRects(), handles(s.horzVert), m_state.look)));
    traceStartup("settings");
}

ScreenScale TFormRuler::screenScaleAt(const Rect& window) const {
    // A point a little inside the corner, in 64 bits: a settings file may hold any place and size.
    const auto inside = [](int32_t from, int32_t size) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{from} + std::clamp(size, 0, 40) / 2, INT_MIN, INT_MAX));
    };
    const QScreen* there =
        QGuiApplication::screenAt(QPoint(inside(window.left, window.width), inside(window.top, window.height)));
    return m_env.screenScale(there ? there : screen());
}

void TFormRuler::applyLook(WindowScale look) {
    m_state.look = look;
    setProperty(DialogForm::kLookPercentProperty, look.percent);
    for (const Component c : {Component::ImagVertHead, Component::ImagHead, Component::SpBnHorzVert, Component::SpBnSize,
                              Component::ImagCalculator, Component::ImagBack, Component::ImagVertBack,
                              Component::ImagMenu, Component::ImagExit}) {
        auto* control = findChild<ImageControl*>(text(designOf(c).name), Qt::FindDirectChildrenOnly);
        control->setPicture(deferredPicture(designOf(c).picture, look.percent));
        if (c == Component::ImagHead) {
            m_headPicture = QPixmap();  // taken from the control when the well first grows
            m_headWellGrowth = 0;
        }
        // Those that stay where designed; the others the layout places, at their new size.
        const bool placed = c == Component::ImagVertHead || c == Component::ImagHead || c == Component::SpBnHorzVert ||
                            c == Component::ImagBack || c == Component::ImagVertBack;
        control->setGeometry(placed ? toQRect(look.rect(designOf(c).bounds))
                                    : QRect(control->pos(), pictureSize(designOf(c).picture, look.percent)));
    }
    for (AnimatedImage* b : {Animated1, Animated2}) {
        const ComponentDesign& d = designOf(b == Animated1 ? Component::Animated1 : Component::Animated2);
        b->setPicture(deferredPicture(d.picture, look.percent));
        b->setGeometry(toQRect(look.rect(d.bounds)));
    }
    QFont labelFont = LablPos->font();
    labelFont.setPixelSize(look.px(kReadoutFontPixels));
    LablPos->setFont(labelFont);
    if (m_shownOnce) {
        PlaceSizeGrip();
        ArrangeButtons();
    }
    layoutTickStrip();
    update();
}

void TFormRuler::followScreen() {
    const ScreenScale here = m_env.screenScale(screen());
    const RulerScale scaleBefore = m_state.scale;
    m_state.scale.FScreenPPI = here.pixelsPerInch;
    takeRealInch(here);
    if (here.look == m_state.look) {
        if (!(scaleBefore == m_state.scale)) update();
        return;
    }
    // The same ruler on a screen drawn larger or smaller: the same look there, its corner where it is.
    const Rect now = bounds();
    const WindowScale before = m_state.look;
    applyLook(here.look);
    m_tracker.place(toQRect({now.left, now.top, before.to(here.look, now.width), before.to(here.look, now.height)}));
}

void TFormRuler::takeRealInch(const ScreenScale& screenScale) {
    m_state.scale.realPixelsPerInch = 0;
    if (!m_state.realSize) return;
    if (const auto calibrated = m_env.calibratedInch ? m_env.calibratedInch(screenScale.monitor) : std::nullopt) {
        m_state.scale.realPixelsPerInch = *calibrated;
    } else {
        m_state.scale.realPixelsPerInch = screenScale.physicalPixelsPerInch;  // 0: none plausible, the desktop's
    }
}

QString TFormRuler::marksDistanceLine() const {
    const auto distance = lastMarksDistanceText(m_state, m_env.decimalSeparator);
    return distance ? "\nEntre les deux dernières marques : " + text(*distance) : QString();
}

void TFormRuler::RealSize1Click() {
    m_state.realSize = !m_state.realSize;
    takeRealInch(m_env.screenScale(screen()));
    update();
}

void TFormRuler::CalibrateScreen1Click() {
    const ScreenScale here = m_env.screenScale(screen());
    const auto calibrated = m_env.calibratedInch ? m_env.calibratedInch(here.monitor) : std::nullopt;
    TFormCalibrate dialog(this, here, calibrated, screen()->geometry().width(), m_env.decimalSeparator);
    dialog.onHelp = [this](int context) { m_services.helpCommand(HelpCommand::Context, context); };
    if (dialog.exec() != QDialog::Accepted) return;
    const double inch = dialog.pixelsPerInch();
    if (const auto error = saveCalibration(counterFilePath(settingsFolder(), m_env.exeName), here.monitor, inch)) {
        reportWriteError(*error);
    }
    takeRealInch(here);
    // This session's inch even where the file could not take it.
    if (m_state.realSize) m_state.scale.realPixelsPerInch = inch;
    update();
}

Rect TFormRuler::handles(int32_t orientationFlag) const {
    const ButtonArrangement a =
        arrangeButtons(orientationFlag, {toRect(SpBnHorzVert->geometry()), toRect(ImagCalculator->geometry()),
                                         toRect(ImagMenu->geometry()), toRect(ImagExit->geometry())},
                       m_state.look);
    return toRect(toQRect(a.menu).united(toQRect(a.exit)));
}

void TFormRuler::keepOnScreens() {
    if (m_tracker.active()) return;  // the user is moving it: where it goes is theirs
    const Rect now = bounds();
    const Rect showable = showableBounds(now, now, screenRects(), handles(m_state.orientationFlag), m_state.look);
    if (!(showable == now)) m_tracker.place(toQRect(showable));
}

void TFormRuler::SaveSettings() {
    const std::filesystem::path file = settingsFilePath(settingsFolder(), m_state.FInstance);
    if (const auto error = saveSettingsFile(file, settingsOf(m_state, bounds()))) reportWriteError(*error);
    // The number goes back even when the settings could not be written. A counter
    // that could not be written at start is left alone: one message is enough. One
    // that had yet to take this ruler is written all the same, as rulers now run.
    const bool writeCount = std::exchange(m_counted, Counted::LeftAlone) != Counted::LeftAlone;
    if (const auto error = releaseInstance(counterFilePath(settingsFolder(), m_env.exeName), m_instance, writeCount)) {
        reportWriteError(*error);
    }
}

void TFormRuler::writePendingCount() {
    if (m_counted != Counted::Pending) return;
    const auto error = writeRunningCount(counterFilePath(settingsFolder(), m_env.exeName), m_instance);
    m_counted = error ? Counted::LeftAlone : Counted::Yes;
    if (error) reportWriteError(*error);
}

std::filesystem::path TFormRuler::settingsFolder() const {
    return m_env.settingsFolder.empty() ? m_env.exeName.parent_path() : m_env.settingsFolder;
}

void TFormRuler::reportWriteError(const IniWriteError& error) {
    m_services.showError(QString("Unable to write to %1").arg(QString::fromStdString(error.path)));
}

void TFormRuler::FormShow() {
    PlaceSizeGrip();
    ArrangeButtons();
}

void TFormRuler::FormClose() { SaveSettings(); }

void TFormRuler::showEvent(QShowEvent* event) {
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
        QTimer::singleShot(kCountAfterShowMs, this, &TFormRuler::writePendingCount);
        // Dragged onto a screen drawn at another scale, or of another inch, the ruler follows it.
        connect(windowHandle(), &QWindow::screenChanged, this, &TFormRuler::followScreen);
    }
    QWidget::showEvent(event);
}

void TFormRuler::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    event->accept();
}

// ---- Layout and orientation --------------------------------------------

QSize TFormRuler::LimitTrackSize() const {
    const Size min = minimumTrackSize(m_state.orientationFlag, m_state.look);
    return {min.width, min.height};
}

void TFormRuler::ArrangeButtons() {
    const ButtonArrangement a =
        arrangeButtons(m_state.orientationFlag, {toRect(SpBnHorzVert->geometry()), toRect(ImagCalculator->geometry()),
                                                 toRect(ImagMenu->geometry()), toRect(ImagExit->geometry())},
                       m_state.look);
    ImagVertHead->setVisible(a.visibleHead == HeadImage::Vertical);
    ImagHead->setVisible(a.visibleHead == HeadImage::Horizontal);
    ImagCalculator->setGeometry(toQRect(a.calculator));
    ImagMenu->setGeometry(toQRect(a.menu));
    ImagExit->setGeometry(toQRect(a.exit));
    LablPos->setGeometry(toQRect(a.positionLabel));
    m_readoutDesign = a.positionLabel;
    fitReadout(LablPos->text());
}

void TFormRuler::PlaceSizeGrip() {
    SpBnSize->show();
    const GripPlacement g = placeSizeGrip(m_state.orientationFlag, {width(), height()},
                                          toRect(SpBnHorzVert->geometry()), toRect(SpBnSize->geometry()).size(),
                                          m_state.look);
    SpBnSize->setGeometry(toQRect(g.bounds));
    m_gripAnchor = g.anchor;
}

void TFormRuler::SpBnHorzVertClick() {
    const Rotation r = rotate(m_state.orientationFlag, bounds());
    m_state.orientationFlag = r.orientationFlag;
    applyOrientationProps();
    m_tracker.place(toQRect(r.window));  // the resize lays the strip along its new edge
    PlaceSizeGrip();
    ArrangeButtons();
    // The reading takes its other shape (one line or two) at once, in a label fitted to it.
    m_reading.reset();
    showReading();
    update();
}

void TFormRuler::resizeEvent(QResizeEvent* event) {
    // The grip keeps its distance to the edges it is anchored to; the strip spans the new length.
    const QSize old = event->oldSize().isValid() ? event->oldSize() : event->size();
    SpBnSize->setGeometry(toQRect(followAnchor(m_gripAnchor, {old.width(), old.height()},
                                               {event->size().width(), event->size().height()},
                                               toRect(SpBnSize->geometry()))));
    layoutTickStrip();
    QWidget::resizeEvent(event);
}

void TFormRuler::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(event->rect(), background(), event->rect());
}

const QPixmap& TFormRuler::background() {
    const QPixmap& profile = isVertical(m_state) ? ImagVertBack->picture() : ImagBack->picture();
    if (m_background.size() != size() || m_backgroundPicture != profile.cacheKey()) {
        // The background profile stretched over the window, pixels replicated or dropped,
        // over the window's own colour.
        m_background = QPixmap(size());
        m_background.fill(palette().color(QPalette::Window));
        QPainter painter(&m_background);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(m_background.rect(), profile);
        m_backgroundPicture = profile.cacheKey();
    }
    return m_background;
}

void TFormRuler::paintReadout() {
    QPainter painter(LablPos);
    // Beneath the label: the window's background and the head picture it stands on.
    const QRect area = LablPos->geometry();
    painter.drawPixmap(LablPos->rect(), background(), area);
    for (const ImageControl* head : {ImagVertHead, ImagHead}) {
        if (!head->isHidden() && head->geometry().intersects(area)) {
            painter.drawPixmap(head->geometry().topLeft() - area.topLeft(), head->picture());
        }
    }
    if (m_readoutOverStrip) {
        // Reaching over the strip, beyond the head's well: a well of its own, in the well's colours.
        const QImage head = ImagVertHead->picture().toImage();
        const QPoint inWell = QPoint(m_readoutDesign.left + m_readoutDesign.width / 2, area.center().y()) - ImagVertHead->pos();
        const QColor well = head.valid(inWell) ? head.pixelColor(inWell) : QColor(0xec, 0xee, 0xf0);
        const QColor rim = head.valid(inWell.x(), area.top() - 1 - ImagVertHead->y())
                               ? head.pixelColor(inWell.x(), area.top() - 1 - ImagVertHead->y())
                               : QColor(0x96, 0x9b, 0xa2);
        painter.fillRect(LablPos->rect(), well);
        painter.setPen(rim);
        painter.drawRect(LablPos->rect().adjusted(0, 0, -1, -1));
    }
    // The text as the label itself draws it.
    painter.setPen(LablPos->palette().color(LablPos->foregroundRole()));
    painter.setFont(LablPos->font());
    painter.drawText(LablPos->rect(), static_cast<int>(LablPos->alignment()) | Qt::TextForceLeftToRight,
                     LablPos->text());
}

// ---- The strip ----------------------------------------------------------

void TFormRuler::PnBxTicksPaint(QPainter& painter) {
    {
        QtCanvas canvas(painter, m_state.scale.FScreenPPI, &m_scaleTexts);
        m_state.scale.FDivisions =
            paintTickStrip(canvas, tickStripOf(m_state, {PnBxTicks->width(), PnBxTicks->height()}, m_env.decimalSeparator))
                .divisions;
    }
    // What the last two marks measure, in the unit drawn, where the pointer over the strip shows it.
    const QString marks = marksDistanceLine().trimmed();
    if (PnBxTicks->toolTip() != marks) PnBxTicks->setToolTip(marks);
    if (!std::exchange(m_stripPainted, true)) {
        traceStartup("first paint of the scale");
        emit firstPainted();
    }
}

void TFormRuler::PnBxTicksMouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    m_state.FMarks.push_back(isVertical(m_state) ? p.y() : p.x());
    DrawMarks();
}

void TFormRuler::DrawMarks() {
    // Qt paints only inside a paint event; the strip's paint ends with the marks.
    PnBxTicks->update();
}

void TFormRuler::ClearMarks1Click() {
    m_state.FMarks.clear();
    update();
}

void TFormRuler::MeasureEdges1Click() {
    m_state.measureEdges = !m_state.measureEdges;
    showReadout();  // the gap at once, or the edge value back
}

std::optional<EdgesReading> TFormRuler::readEdges(const Rect& window) {
    std::optional<LineSpan> gap;
    std::optional<EdgesReading> reading;
    if (m_state.measureEdges) {
        reading = EdgesReading{};  // unavailable until the screen says otherwise
        if (m_pointer) {
            const bool vertical = isVertical(m_state);
            const EdgesMeasure found =
                measureEdges(m_services.screenLine(*m_pointer, vertical), {m_pointer->x(), m_pointer->y()}, vertical,
                             window, m_state.edgeTolerance);
            reading = found.reading;
            if (found.gap) {
                // From the screen's coordinates to the strip's.
                const int32_t origin = vertical ? window.top + PnBxTicks->y() : window.left + PnBxTicks->x();
                gap = LineSpan{found.gap->first - origin, found.gap->past - origin};
            }
        }
    }
    if (gap != m_state.edgeGap) {
        m_state.edgeGap = gap;
        PnBxTicks->update();
    }
    return reading;
}

// ---- Pointer ------------------------------------------------------------

HitCode TFormRuler::NonClientHitTest(QPoint screenPoint, bool leftButtonHeld) const {
    std::vector<ControlBounds> controls;
    for (QWidget* child : childControls()) controls.push_back({!child->isHidden(), toRect(child->geometry())});
    return nonClientHitTest({screenPoint.x(), screenPoint.y()}, {x(), y()}, controls, toRect(SpBnSize->geometry()),
                            m_state.orientationFlag, leftButtonHeld);
}

bool TFormRuler::routeMouse(QMouseEvent* event, PointerTarget target) {
    const auto kind = kindOf(event->type());
    if (!kind) return false;
    const QPoint global = event->globalPosition().toPoint();
    // A click gives the ruler the keyboard, with or without a window manager to do it.
    if (*kind == PointerEventKind::Press && !isActiveWindow()) activateWindow();
    PointerEvent in;
    in.kind = *kind;
    in.button = buttonOf(event->button());
    in.target = target;
    in.tracking = m_tracker.active();
    in.ownDrag = m_state.FMoving;
    if (*kind == PointerEventKind::Press || *kind == PointerEventKind::DoubleClick) {
        in.hit = NonClientHitTest(global, true);
    }
    const PointerRoute route = routePointer(in);

    switch (route.track) {
    case TrackAction::BeginMove: m_tracker.begin(WindowTracker::Mode::Move, global, LimitTrackSize()); break;
    case TrackAction::BeginResizeRight:
        m_tracker.begin(WindowTracker::Mode::ResizeRight, global, LimitTrackSize());
        break;
    case TrackAction::BeginResizeBottom:
        m_tracker.begin(WindowTracker::Mode::ResizeBottom, global, LimitTrackSize());
        break;
    case TrackAction::Follow: m_tracker.follow(global); break;
    case TrackAction::End: m_tracker.end(); break;
    case TrackAction::None: break;
    }
    if (route.rotate) SpBnHorzVertClick();
    switch (route.ownDrag) {
    case OwnDragAction::Down: FormMouseDown(event->position().toPoint(), global); break;
    case OwnDragAction::Move: FormMouseMove(global); break;
    case OwnDragAction::Up: FormMouseUp(); break;
    case OwnDragAction::None: break;
    }
    // After the control's own release: the menu opens where the button came up.
    if (route.openMenuAfter) QTimer::singleShot(0, this, [this, global] { popupMenuAt(global); });
    return route.consumed;
}

bool TFormRuler::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LablPos && event->type() == QEvent::Paint) {
        paintReadout();
        return true;
    }
    if (!kindOf(event->type())) return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool readout = watched == LablPos;
    const bool consumed = routeMouse(mouse, readout ? PointerTarget::Readout : PointerTarget::Control);
    return consumed || readout;  // the readout has no mouse handling of its own
}

void TFormRuler::mousePressEvent(QMouseEvent* event) { routeMouse(event, PointerTarget::Window); }

void TFormRuler::mouseMoveEvent(QMouseEvent* event) { routeMouse(event, PointerTarget::Window); }

void TFormRuler::mouseReleaseEvent(QMouseEvent* event) { routeMouse(event, PointerTarget::Window); }

void TFormRuler::FormMouseDown(QPoint local, QPoint global) {
    if (m_state.FMoving) return;
    m_state.FDragX = local.x();
    m_state.FDragY = local.y();
    m_dragStartPos = pos();
    m_dragStartPointer = global;
    m_state.FMoving = true;
}

void TFormRuler::FormMouseMove(QPoint global) {
    if (!m_state.FMoving) return;
    // The pressed spot stays under the pointer. Measured from the start on the
    // screen: the window's own idea of where it is may lag behind the server's.
    move(m_dragStartPos + global - m_dragStartPointer);
}

void TFormRuler::FormMouseUp() {
    m_state.FMoving = false;
    update();
}

// ---- Readout ------------------------------------------------------------

void TFormRuler::TimrCoordsTimer() {
    TimrCoords->stop();
    for (AnimatedImage* b : {Animated1, Animated2}) {
        b->setActive(false);
        b->setGlyphNum(0);
    }
    m_services.followRealPlace(*this);  // the edge's value from where the window really is
    m_pointer = m_services.cursorPos();
    // Iconified, nothing shows: the reading waits for the window to come back.
    m_readingWaits = iconified();
    if (!m_readingWaits) showReading();

    const BannerTick tick = nextBannerTick(m_state.FBannerTicks);
    m_state.FBannerTicks = tick.ticks;
    if (tick.start && !m_readingWaits) {
        for (AnimatedImage* b : {Animated1, Animated2}) b->setActive(!b->isHidden());
    }
    TimrCoords->start();
}

void TFormRuler::showReadout() {
    m_pointer = m_services.cursorPos();
    showReading();
}

void TFormRuler::showReading() {
    m_readingWaits = false;
    const QPoint pointer = m_pointer.value_or(QPoint());
    const Rect window = bounds();
    ReadoutInput in = readoutInputOf(m_state, window, {pointer.x(), pointer.y()});
    in.pointerKnown = m_pointer.has_value();
    in.edges = readEdges(window);
    if (in == m_reading) return;  // the same reading: nothing to write, nothing to paint
    m_reading = in;
    // The label breaks its line at the line feed; the carriage return has nothing to show.
    const QString text = QString::fromStdString(readoutText(in, m_env.decimalSeparator)).remove('\r');
    LablPos->setAccessibleName(QString::fromStdString(readoutTextWithUnit(in, m_env.decimalSeparator)));
    fitReadout(text);
    // The label repaints its contents rect, which leaves out the end under the
    // strip: a reading that reaches (or reached) into that end repaints it all.
    const auto reaches = [&](const QString& reading) {
        const QFontMetrics metrics(LablPos->font());
        const QStringList lines = reading.split('\n');
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        const QRect inside = LablPos->contentsRect();
        return widest + 2 > inside.width() || metrics.lineSpacing() * lines.size() + 2 > inside.height();
    };
    const bool farEnd = !LablPos->contentsMargins().isNull() && (reaches(LablPos->text()) || reaches(text));
    LablPos->setText(text);
    if (farEnd) LablPos->update();
}

bool TFormRuler::iconified() const {
    // Without a window manager a minimised window stays on the screen: it goes on reading.
    return isMinimized() && !(windowHandle() && windowHandle()->isExposed());
}

void TFormRuler::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && m_readingWaits && !isMinimized()) showReading();
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A click on the ruler while a dialog waits for an answer: the keys go
        // back to the dialog, whose Esc and Enter the user expects to work.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this && modal->isVisible()) {
            modal->raise();
            modal->activateWindow();
        }
    }
    QWidget::changeEvent(event);
}

// ---- Commands -----------------------------------------------------------

void TFormRuler::N1001Click(MenuItem& sender) {
    if (const auto zoom = PMnuMain.zoomOf(sender)) putZoomInForce(m_state, *zoom);
    update();
}

void TFormRuler::Inches1Click(MenuItem& sender) {
    if (const auto unit = PMnuMain.unitOf(sender)) m_state.scale.units = UnitChecks::only(*unit);
    update();
}

// Each dialog lives on the command's stack: it is freed however the command ends.

void TFormRuler::CalibrateMarks1Click() {
    const std::vector<int32_t>& marks = m_state.FMarks;
    if (marks.size() < 2 || marks[marks.size() - 1] == marks[marks.size() - 2]) {
        m_services.showError("Posez d'abord deux marques sur la graduation, d'un clic à chaque bout de la longueur connue");
        return;
    }
    const int64_t apart = std::llabs(int64_t{marks[marks.size() - 1]} - marks[marks.size() - 2]);
    TFormMarksCalibration dialog(this, apart, m_env.decimalSeparator);
    dialog.onHelp = [this](int context) { m_services.helpCommand(HelpCommand::Context, context); };
    if (m_state.scale.calibratedUnitPixels > 0) dialog.EditUnit->setText(text(m_state.scale.calibratedUnitName));
    if (dialog.exec() != QDialog::Accepted) return;
    if (calibrateBetweenMarks(m_state, dialog.length(), dialog.unitName())) {
        m_services.showError("Donnez une longueur et le nom de son unité (24 caractères au plus)");
        return;
    }
    update();
}

void TFormRuler::CustomScale1Click() {
    TFormScale dialog(this);
    dialog.onHelp = [this](int context) { m_services.helpCommand(HelpCommand::Context, context); };
    dialog.SpinScale->setValue(m_state.scale.customZoomPercent);
    if (dialog.exec() != QDialog::Accepted) return;
    applyCustomZoom(m_state, dialog.scalePercent());
    update();
}

void TFormRuler::CustomSettings1Click() {
    m_state.scale.units = UnitChecks::only(Unit::Custom);
    update();
    TFormCustomScale dialog(this);
    dialog.onHelp = [this](int context) { m_services.helpCommand(HelpCommand::Context, context); };
    const int32_t unitPixels = m_state.scale.FUnitPixels;
    const int32_t divisions = m_state.scale.FDivisions;
    const int32_t labelStep = m_state.scale.FLabelStep;
    dialog.showFields(customUnitFieldsOf(m_state));
    dialog.onPreview = [this](const CustomUnitFields& fields) {
        applyCustomUnitFields(m_state, fields);
        update();
    };
    if (dialog.exec() == QDialog::Accepted) {
        applyCustomUnitFields(m_state, dialog.fields());
    } else {  // also undoes the previews
        m_state.scale.FUnitPixels = unitPixels;
        m_state.scale.FDivisions = divisions;
        m_state.scale.FLabelStep = labelStep;
    }
    update();
}

void TFormRuler::ChangeColor1Click() {
    TFormColor dialog(this);
    dialog.setMarkColor(m_state.FMarkColor);
    if (dialog.exec() == QDialog::Accepted) m_state.FMarkColor = dialog.markColor();
    update();
}

void TFormRuler::popupMenuAt(QPoint screenPoint) {
    PMnuMain.showState(m_state);
    popupMenu(PMnuMain.menu, this, screenPoint,
              [this](int context) { m_services.helpCommand(HelpCommand::Context, context); });
}

void TFormRuler::ImagMenuClick() { popupMenuAt(ImagMenu->mapToGlobal(QPoint(2, 2))); }

void TFormRuler::Minimize1Click() { showMinimized(); }

void TFormRuler::Help1Click() { m_services.helpCommand(HelpCommand::Contents, 0); }

void TFormRuler::ChangeFont1Click() {
    if (m_services.chooseFont(m_state.scale.font, this)) update();
}

void TFormRuler::NewRuler1Click() {
    // Placed beside this ruler; a settings file of its own that says where it was places it there instead.
    const QPoint beside = pos() + QPoint(kNewRulerOffsetPx, kNewRulerOffsetPx);
    m_services.startProgram(m_env.exeName, {QString::fromStdString(atArgument({beside.x(), beside.y()}))});
}

void TFormRuler::Exit1Click() { close(); }

void TFormRuler::ImagExitClick() { close(); }

void TFormRuler::ImagCalculatorClick() { m_services.runCalculator(this); }

void TFormRuler::SnaptoScreen1Click() {}

void TFormRuler::About1Click() {
    // A fresh box for every showing, owned by nobody and gone when the command ends.
    const auto box = std::make_unique<TFormAbout>(m_services, screen(), m_state.look);
    box->exec();
}

void TFormRuler::Animated1DblClick() { openInBrowser(m_services, WebSiteAddress); }

void TFormRuler::keyPressEvent(QKeyEvent* event) {
    const KeyAction action = keyAction(keyOf(event->key()), modifiersOf(event->modifiers()), m_state.orientationFlag);
    switch (action.command) {
    case KeyCommand::Move:
    case KeyCommand::Resize:
        m_tracker.place(toQRect(boundsAfterKey(bounds(), action, minimumTrackSize(m_state.orientationFlag))));
        showReadout();  // the edge's new place at once
        return;
    case KeyCommand::CopyReadout:
        // A reading taken now: what the label shows is what is copied. A vertical
        // ruler's two lines go with a line feed between them, as the label shows them.
        showReadout();
        m_services.copyText(LablPos->accessibleName() + marksDistanceLine());
        return;
    case KeyCommand::Close: Exit1Click(); return;
    case KeyCommand::ToggleEdges: MeasureEdges1Click(); return;
    case KeyCommand::OpenMenu: ImagMenuClick(); return;
    case KeyCommand::Help: m_services.helpCommand(HelpCommand::Context, HelpTopic::Ruler); return;
    case KeyCommand::None: break;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zentrel
