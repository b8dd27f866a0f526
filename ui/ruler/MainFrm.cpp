#include "ui/ruler/MainFrm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "core/help/help_topics.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/popup_menu_view.h"
#include "ui/platform/qt_canvas.h"
#include "core/ruler/cursor_shapes.h"
#include "core/ruler/graduation.h"
#include "core/ruler/instances.h"
#include "core/ruler/layout.h"
#include "core/numeric.h"
#include "core/ruler/readout.h"

namespace zentrel {
namespace {

constexpr QSize kDesignClientSize{477, 263};
constexpr int kTimerIntervalMs = 400;
constexpr int kLabelFontPixels = 9;
const char* const kWindowHint = "Cliquez droit pour le menu des options...";

Rect toRect(const QRect& r) { return Rect{r.x(), r.y(), r.width(), r.height()}; }
QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

ImageControl* image(QWidget* parent, const char* name, const char* file, QPoint at, const char* hint,
                    bool visible = true) {
    auto* control = new ImageControl(parent, name, picture(file));
    control->move(at);
    if (hint) {
        control->setToolTip(QString::fromUtf8(hint));
        control->setAccessibleName(QString::fromUtf8(hint));
        control->setCursor(Qt::ArrowCursor);
    } else {
        control->setAccessibleName(name);
    }
    control->setVisible(visible);
    return control;
}

AnimatedImage* banner(QWidget* parent, const char* name, const char* file, QRect bounds,
                      AnimatedImage::FrameOrientation frames, const char* hint) {
    auto* control = new AnimatedImage(parent);
    control->setObjectName(name);
    control->setFrameOrientation(frames);
    control->setPicture(picture(file));
    control->setGeometry(bounds);
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(QString::fromUtf8(hint));
    control->setAccessibleName(QString::fromUtf8(hint));
    control->hide();
    return control;
}

}  // namespace

TFormRuler::TFormRuler(RulerServices services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_services(std::move(services)),
      m_tracker(*this) {
    setObjectName("FormRuler");
    setWindowTitle(m_services.app ? m_services.app->Title : QString("Zentrel"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(QString::fromUtf8(kWindowHint));
    setFocusPolicy(Qt::StrongFocus);
    // The platform's default place for a new window of this kind: the screen's top-left corner.
    setGeometry(QRect(QPoint(0, 0), kDesignClientSize));
    createComponents();
    wireMenu();
    FormCreate();
}

TFormRuler::~TFormRuler() { FormDestroy(); }

void TFormRuler::createComponents() {
    using Frames = AnimatedImage::FrameOrientation;
    ImagVertHead = image(this, "ImagVertHead", "vert_head.png", {2, 2}, nullptr, false);
    ImagHead = image(this, "ImagHead", "head.png", {2, 2}, nullptr);

    LablPos = new QLabel("LablPos", this);
    LablPos->setObjectName("LablPos");
    LablPos->setGeometry(90, 7, 64, 13);
    QFont labelFont("Arial");
    labelFont.setPixelSize(kLabelFontPixels);
    LablPos->setFont(labelFont);
    LablPos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LablPos->setMargin(0);
    LablPos->setIndent(0);
    LablPos->setAutoFillBackground(false);
    QPalette labelPalette = LablPos->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    LablPos->setPalette(labelPalette);
    LablPos->setToolTip(QString::fromUtf8(kWindowHint));  // the label shows the window's hint
    LablPos->setAccessibleDescription("Position du pointeur");

    SpBnHorzVert = image(this, "SpBnHorzVert", "rotate.png", {5, 4}, "Rotation");
    SpBnSize = image(this, "SpBnSize", "grip.png", {459, 2}, "Taille");
    SpBnSize->setCursor(Qt::SizeHorCursor);

    PnBxTicks = new PaintBox(this, "PnBxTicks");
    PnBxTicks->setGeometry(0, 236, 477, kTickStripThickness);
    PnBxTicks->setAccessibleName("Graduation");
    PnBxTicks->onPaint = [this](QPainter& painter) { PnBxTicksPaint(painter); };

    ImagCalculator = image(this, "ImagCalculator", "calculator.png", {20, 4}, "Calculatrice");
    Animated1 = banner(this, "Animated1", "banner_h.png", {141, 6, 112, 12}, Frames::Vertical,
                       "Double-cliquez ici pour visiter notre site");
    ImagBack = image(this, "ImagBack", "back.png", {296, 0}, nullptr, false);
    ImagVertBack = image(this, "ImagVertBack", "vert_back.png", {352, 0}, nullptr, false);
    ImagMenu = image(this, "ImagMenu", "menu.png", {35, 4}, "Menu...");
    ImagExit = image(this, "ImagExit", "exit.png", {50, 4}, "Quitter");
    Animated2 = banner(this, "Animated2", "banner_v.png", {5, 110, 12, 112}, Frames::Horizontal,
                       "Double cliquez ici pour visiter notre site");

    for (QWidget* child : childControls()) child->installEventFilter(this);

    connect(SpBnHorzVert, &ImageControl::clicked, this, [this] { SpBnHorzVertClick(); });
    connect(ImagCalculator, &ImageControl::clicked, this, [this] { ImagCalculatorClick(); });
    connect(ImagMenu, &ImageControl::clicked, this, [this] { ImagMenuClick(); });
    connect(ImagExit, &ImageControl::clicked, this, [this] { ImagExitClick(); });
    connect(PnBxTicks, &PaintBox::mousePressed, this, [this](QMouseEvent* e) { PnBxTicksMouseDown(e); });

    TimrCoords = new QTimer(this);
    TimrCoords->setObjectName("TimrCoords");
    TimrCoords->setInterval(kTimerIntervalMs);
    TimrCoords->setSingleShot(false);
    connect(TimrCoords, &QTimer::timeout, this, [this] { TimrCoordsTimer(); });
    TimrCoords->start();
}

void TFormRuler::wireMenu() {
    const auto zoom = [this](MenuItem& sender) { N1001Click(sender); };
    const auto unit = [this](MenuItem& sender) { Inches1Click(sender); };
    PMnuMain.Minimize1->onClick = [this](MenuItem&) { Minimize1Click(); };
    PMnuMain.Help1->onClick = [this](MenuItem&) { Help1Click(); };
    for (MenuItem* item : {PMnuMain.Inches1, PMnuMain.Pixels1, PMnuMain.CM1, PMnuMain.Custom1}) item->onClick = unit;
    for (MenuItem* item : {PMnuMain.N1001, PMnuMain.N751, PMnuMain.N501, PMnuMain.N251}) item->onClick = zoom;
    PMnuMain.ClearMarks1->onClick = [this](MenuItem&) { ClearMarks1Click(); };
    PMnuMain.SnaptoScreen1->onClick = [this](MenuItem&) { SnaptoScreen1Click(); };
    PMnuMain.ChangeFont1->onClick = [this](MenuItem&) { ChangeFont1Click(); };
    PMnuMain.NewRuler1->onClick = [this](MenuItem&) { NewRuler1Click(); };
    PMnuMain.Exit1->onClick = [this](MenuItem&) { Exit1Click(); };
}

UnitChecks TFormRuler::unitChecks() const {
    return {PMnuMain.Inches1->checked(), PMnuMain.Pixels1->checked(), PMnuMain.CM1->checked(),
            PMnuMain.Custom1->checked()};
}

std::vector<QWidget*> TFormRuler::childControls() const {
    return {ImagVertHead, ImagHead, LablPos,      SpBnHorzVert, SpBnSize, PnBxTicks, ImagCalculator,
            Animated1,    ImagBack, ImagVertBack, ImagMenu,     ImagExit, Animated2};
}

// ---- Lifecycle ----------------------------------------------------------

void TFormRuler::FormCreate() {
    FZoom = 1.0f;
    FBannerTicks = 0;
    FMarks = std::make_unique<std::vector<int32_t>>();
    FMoving = false;
    FScreenPPI = m_services.screenPixelsPerInch;
    Cursors.add(kHorzCursor, toQCursor(horzCursorShape()));
    Cursors.add(kVertCursor, toQCursor(vertCursorShape()));
    LoadSettings();
    for (MenuItem* item : {PMnuMain.N1001, PMnuMain.N751, PMnuMain.N501, PMnuMain.N251, PMnuMain.CustomScale1}) {
        if (item->checked()) {
            N1001Click(*item);
            break;
        }
    }
    applyOrientationProps();
}

void TFormRuler::applyOrientationProps() {
    const OrientationProps props = orientationProps(orientationFlag());
    m_stripCursorNumber = props.stripCursor;
    PnBxTicks->setCursor(Cursors.cursor(props.stripCursor));
    SpBnSize->setCursor(props.gripCursor == GripCursor::SizeWE ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    m_stripRight = props.stripEdge == StripEdge::Right;
    Animated1->setVisible(props.horizontalBannerVisible);
    Animated2->setVisible(props.verticalBannerVisible);
    layoutTickStrip();
}

void TFormRuler::layoutTickStrip() {
    PnBxTicks->setGeometry(toQRect(tickStripBounds(m_stripRight ? 1 : 0, {width(), height()})));
}

void TFormRuler::LoadSettings() {
    const std::filesystem::path counter = counterFilePath(m_services.exeName);
    const InstanceClaim claim = claimInstance(counter);
    FInstance = claim.instance;
    m_counterClaimed = !claim.error;
    if (claim.error) {
        // Shown once the window is up; the ruler goes on with its settings, and
        // gives back no number at close since it never took one.
        const IniWriteError error = *claim.error;
        QTimer::singleShot(0, this, [this, error] { reportWriteError(error); });
    }

    const IniDocument doc = loadIniFile(settingsFilePath(m_services.exeName, FInstance));
    const Bounds current{x(), y(), width(), height()};
    const RulerSettings s = readSettings(doc, current);
    const Bounds bounds = showableBounds(s.bounds, current);
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    FUnitPixels = s.unitPixels;
    FDivisions = s.divisions;
    FLabelStep = s.labelStep;
    FMarkColor = s.markColor;
    SpBnHorzVert->Tag = s.horzVert;
    FontDialog.Font.name = s.fontName;
    FontDialog.Font.sizePt = s.fontSize;
    FontDialog.Font.color = s.fontColor;
    applyMenuSettings(s, PMnuMain);
}

RulerSettings TFormRuler::currentSettings() const {
    RulerSettings s;
    s.markColor = FMarkColor;
    s.bounds = {x(), y(), width(), height()};
    s.unitPixels = FUnitPixels;
    s.divisions = FDivisions;
    s.labelStep = FLabelStep;
    s.horzVert = orientationFlag();
    s.fontName = FontDialog.Font.name;
    s.fontSize = FontDialog.Font.sizePt;
    s.fontColor = FontDialog.Font.color;
    takeMenuSettings(PMnuMain, s);
    return s;
}

void TFormRuler::SaveSettings() {
    if (const auto error = saveSettingsFile(settingsFilePath(m_services.exeName, FInstance), currentSettings())) {
        reportWriteError(*error);
    }
    // The number goes back even when the settings could not be written, so
    // that the counter does not stay one too high for every later ruler.
    if (m_counterClaimed) {
        if (const auto error = releaseInstance(counterFilePath(m_services.exeName))) reportWriteError(*error);
        m_counterClaimed = false;
    }
}

void TFormRuler::reportWriteError(const IniWriteError& error) const {
    const QString message = QString("Unable to write to %1").arg(QString::fromStdString(error.path));
    if (m_services.app) m_services.app->showError(message);
}

void TFormRuler::FormShow() {
    PlaceSizeGrip();
    ArrangeButtons();
}

void TFormRuler::FormClose() { SaveSettings(); }

void TFormRuler::FormDestroy() { FMarks.reset(); }

void TFormRuler::showEvent(QShowEvent* event) {
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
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
    const Size min = minimumTrackSize(orientationFlag());
    return {min.width, min.height};
}

void TFormRuler::ArrangeButtons() {
    const ButtonArrangement a =
        arrangeButtons(orientationFlag(), {toRect(SpBnHorzVert->geometry()), toRect(ImagCalculator->geometry()),
                                           toRect(ImagMenu->geometry()), toRect(ImagExit->geometry())});
    ImagVertHead->setVisible(a.visibleHead == HeadImage::Vertical);
    ImagHead->setVisible(a.visibleHead == HeadImage::Horizontal);
    ImagCalculator->setGeometry(toQRect(a.calculator));
    ImagMenu->setGeometry(toQRect(a.menu));
    ImagExit->setGeometry(toQRect(a.exit));
    LablPos->setGeometry(toQRect(a.positionLabel));
}

void TFormRuler::PlaceSizeGrip() {
    SpBnSize->show();
    const GripPlacement g = placeSizeGrip(orientationFlag(), {width(), height()}, toRect(SpBnHorzVert->geometry()),
                                          toRect(SpBnSize->geometry()).size());
    SpBnSize->setGeometry(toQRect(g.bounds));
    m_gripAnchor = g.anchor;
}

void TFormRuler::SpBnHorzVertClick() {
    const Rotation r = rotate(orientationFlag(), toRect(geometry()));
    SpBnHorzVert->Tag = r.orientationFlag;
    applyOrientationProps();
    setGeometry(toQRect(r.window));  // the resize lays the strip along its new edge
    PlaceSizeGrip();
    ArrangeButtons();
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

void TFormRuler::paintEvent(QPaintEvent*) {
    // The background profile stretched over the window, pixels replicated or dropped.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), orientationFlag() == 0 ? ImagBack->picture() : ImagVertBack->picture());
}

// ---- The strip ----------------------------------------------------------

void TFormRuler::PnBxTicksPaint(QPainter& painter) {
    TickStrip strip;
    strip.width = PnBxTicks->width();
    strip.height = PnBxTicks->height();
    strip.vertical = orientationFlag() != 0;
    strip.units = unitChecks();
    strip.screenPpi = FScreenPPI;
    strip.zoom = FZoom;
    strip.unitPixels = FUnitPixels;
    strip.divisions = FDivisions;
    strip.labelStep = FLabelStep;
    strip.font = FontDialog.Font;
    if (FMarks) strip.marks = *FMarks;
    strip.markColor = FMarkColor;
    QtCanvas canvas(painter, FScreenPPI);
    paintTickStrip(canvas, strip);
    FDivisions = strip.divisions;
}

void TFormRuler::PnBxTicksMouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FMarks) return;
    const QPoint p = event->position().toPoint();
    FMarks->push_back(orientationFlag() == 0 ? p.x() : p.y());
    DrawMarks();
}

void TFormRuler::DrawMarks() {
    // Qt paints only inside a paint event; the strip's paint ends with the marks.
    PnBxTicks->update();
}

void TFormRuler::ClearMarks1Click() {
    if (FMarks) FMarks->clear();
    update();
}

// ---- Pointer ------------------------------------------------------------

HitCode TFormRuler::NonClientHitTest(QPoint screenPoint, bool leftButtonHeld) const {
    std::vector<ControlBounds> controls;
    for (QWidget* child : childControls()) controls.push_back({!child->isHidden(), toRect(child->geometry())});
    return nonClientHitTest({screenPoint.x(), screenPoint.y()}, {x(), y()}, controls, toRect(SpBnSize->geometry()),
                            orientationFlag(), leftButtonHeld);
}

bool TFormRuler::routePointer(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton || m_tracker.active()) return m_tracker.active();
        const HitCode hit = NonClientHitTest(global, true);
        if (hit == HitCode::Caption) {
            if (event->type() == QEvent::MouseButtonDblClick) {
                SpBnHorzVertClick();  // the window's double click
            } else {
                m_tracker.begin(WindowTracker::Mode::Move, global, LimitTrackSize());
            }
            return true;
        }
        if (hit == HitCode::Right || hit == HitCode::Bottom) {
            m_tracker.begin(hit == HitCode::Right ? WindowTracker::Mode::ResizeRight
                                                  : WindowTracker::Mode::ResizeBottom,
                            global, LimitTrackSize());
            return true;
        }
        return false;
    }
    case QEvent::MouseMove:
        if (!m_tracker.active()) return false;
        m_tracker.follow(global);
        return true;
    case QEvent::MouseButtonRelease:
        if (m_tracker.active()) {
            if (event->button() == Qt::LeftButton) m_tracker.end();
            return true;
        }
        if (event->button() == Qt::RightButton) {
            // After the control's own release: the menu opens where the button came up.
            QTimer::singleShot(0, this, [this, global] { popupMenuAt(global); });
        }
        return false;
    default:
        return false;
    }
}

bool TFormRuler::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return QWidget::eventFilter(watched, event);
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (routePointer(mouse)) return true;
    if (watched == LablPos) {
        // The readout drags the window with any button.
        const QPoint global = mouse->globalPosition().toPoint();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            FormMouseDown(mouse->position().toPoint(), global);
        }
        if (type == QEvent::MouseMove) FormMouseMove(global);
        if (type == QEvent::MouseButtonRelease) FormMouseUp();
        return true;
    }
    return false;
}

void TFormRuler::mousePressEvent(QMouseEvent* event) {
    if (!routePointer(event)) FormMouseDown(event->position().toPoint(), event->globalPosition().toPoint());
}

void TFormRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!routePointer(event)) FormMouseMove(event->globalPosition().toPoint());
}

void TFormRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (!routePointer(event)) FormMouseUp();
}

void TFormRuler::FormMouseDown(QPoint local, QPoint global) {
    if (FMoving) return;
    FDragX = local.x();
    FDragY = local.y();
    m_dragStartPos = pos();
    m_dragStartPointer = global;
    FMoving = true;
}

void TFormRuler::FormMouseMove(QPoint global) {
    if (!FMoving) return;
    // The pressed spot stays under the pointer. Measured from the start on the
    // screen: the window's own idea of where it is may lag behind the server's.
    move(m_dragStartPos + global - m_dragStartPointer);
}

void TFormRuler::FormMouseUp() {
    FMoving = false;
    update();
}

// ---- Readout ------------------------------------------------------------

void TFormRuler::TimrCoordsTimer() {
    TimrCoords->stop();
    for (AnimatedImage* b : {Animated1, Animated2}) {
        b->setActive(false);
        b->setGlyphNum(0);
    }
    ReadoutInput in;
    in.screenPpi = FScreenPPI;
    in.zoom = FZoom;
    in.unitPixels = FUnitPixels;
    in.units = unitChecks();
    in.vertical = orientationFlag() != 0;
    in.left = x();
    in.top = y();
    in.width = width();
    in.height = height();
    const QPoint pointer = m_services.cursorPos ? m_services.cursorPos() : QCursor::pos();
    in.pointerX = pointer.x();
    in.pointerY = pointer.y();
    // The label breaks its line at the line feed; the carriage return has nothing to show.
    LablPos->setText(QString::fromStdString(readoutText(in, m_services.decimalSeparator)).remove('\r'));

    const BannerTick tick = nextBannerTick(FBannerTicks);
    FBannerTicks = tick.ticks;
    if (tick.start) {
        for (AnimatedImage* b : {Animated1, Animated2}) b->setActive(!b->isHidden());
    }
    TimrCoords->start();
}

// ---- Commands -----------------------------------------------------------

void TFormRuler::N1001Click(MenuItem& sender) {
    sender.setChecked(true);
    FZoom = single(static_cast<Extended>(sender.tag()) / 100);
    update();
}

void TFormRuler::Inches1Click(MenuItem& sender) {
    sender.setChecked(true);
    update();
}

void TFormRuler::popupMenuAt(QPoint screenPoint) {
    popupMenu(PMnuMain.menu, this, screenPoint, [this](int context) {
        if (m_services.helpCommand) m_services.helpCommand(kHelpContext, context);
    });
}

void TFormRuler::ImagMenuClick() { popupMenuAt(ImagMenu->mapToGlobal(QPoint(2, 2))); }

void TFormRuler::Minimize1Click() { showMinimized(); }

void TFormRuler::Help1Click() {
    if (m_services.helpCommand) m_services.helpCommand(kHelpContents, 0);
}

void TFormRuler::ChangeFont1Click() {
    if (m_services.chooseFont && m_services.chooseFont(FontDialog.Font, this)) update();
}

void TFormRuler::NewRuler1Click() {
    if (m_services.startProgram) m_services.startProgram(m_services.exeName);
}

void TFormRuler::Exit1Click() { close(); }

void TFormRuler::ImagExitClick() { close(); }

void TFormRuler::ImagCalculatorClick() {
    if (m_services.runCalculator) m_services.runCalculator(this);
}

void TFormRuler::SnaptoScreen1Click() {}

void TFormRuler::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (m_services.helpCommand) m_services.helpCommand(kHelpContext, HelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zentrel
