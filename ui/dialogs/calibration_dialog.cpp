#include "ui/dialogs/calibration_dialog.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/help/help_topics.h"

namespace zentrel {

namespace {

// Design pixels of the dialog's texts and buttons; the drawing itself is in screen pixels.
constexpr int kMargin = 14;
constexpr int kDesignWidth = 440;
constexpr int kHintWidth = kDesignWidth - 2 * kMargin;
constexpr int kBarHeight = 28;
constexpr int kEdgeGrab = 6;         // how near the right edge a press takes it
constexpr double kCardCornerMm = 3.18;  // ID-1's corner radius
constexpr int kInset = 3;            // room for the focus frame around the object

const QColor kFill(0xff, 0xf4, 0xc8);
const QColor kOutline(Qt::black);
const QColor kEdge(0xc0, 0x00, 0x00);  // the edge the user moves

QString inchText(double pixelsPerInch, char decimalSeparator) {
    QString text = QString::fromStdString(pixelsPerInchText(pixelsPerInch));
    text.replace('.', QChar(decimalSeparator));
    return text + " pixels par pouce";
}

}  // namespace

CalibrationDrawing::CalibrationDrawing(CalibrationGauge& gauge, WindowScale look, QWidget* parent)
    : QWidget(parent), m_gauge(gauge), m_look(look) {
    setObjectName("PnBxDrawing");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // the resize cursor over the edge
    setAccessibleName("Dessin à ajuster");
    setAccessibleDescription("Flèches gauche et droite : 1 pixel ; avec Maj : 10");
}

bool CalibrationDrawing::nearRightEdge(int x) const { return std::abs(x - kInset - rightEdgePx()) <= m_look.px(kEdgeGrab); }

void CalibrationDrawing::setLength(int32_t lengthPx) {
    const int32_t before = m_gauge.lengthPx();
    m_gauge.setLengthPx(lengthPx);
    if (m_gauge.lengthPx() == before) return;
    update();
    if (onChanged) onChanged();
}

void CalibrationDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(kInset, kInset);
    const int length = m_gauge.lengthPx();
    // Pens on pixel centres: the straight edges fill whole columns of pixels,
    // the first at leftPx() and the last at rightEdgePx().
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(kOutline, 1);
    if (m_gauge.target() == CalibrationTarget::Card) {
        const int height = m_gauge.cardHeightPx();
        const int corner = millimetresPx(kCardCornerMm, m_gauge.pixelsPerInch());
        QPainterPath card;
        card.addRoundedRect(QRectF(leftPx() + 0.5, 0.5, length - 1, height - 1), corner, corner);
        painter.fillPath(card, kFill);
        painter.strokePath(card, outline);
        // The two edges the user matches, whole pixels wide, over the smoothed outline.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int straightFrom = corner;
        const int straightTo = height - 1 - corner;
        painter.setPen(outline);
        painter.drawLine(leftPx(), straightFrom, leftPx(), straightTo);
        painter.setPen(QPen(kEdge, 1));
        painter.drawLine(rightEdgePx(), straightFrom, rightEdgePx(), straightTo);
    } else {
        const int height = m_look.px(kBarHeight);
        painter.fillRect(QRect(leftPx(), 0, length, height), kFill);
        painter.setPen(outline);
        painter.drawRect(QRectF(leftPx() + 0.5, 0.5, length - 1, height - 1));
        // A tick at each centimetre, longer at 5.
        for (int cm = 1; cm < 10; ++cm) {
            const double x = leftPx() + std::round(cm * length / 10.0) + 0.5;
            painter.drawLine(QPointF(x, 0.5), QPointF(x, (cm == 5 ? height / 2.0 : height / 3.0)));
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kEdge, 1));
        painter.drawLine(rightEdgePx(), 0, rightEdgePx(), height - 1);
    }
    if (hasFocus()) {
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CalibrationDrawing::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int32_t step = arrowStepPx((event->modifiers() & Qt::ShiftModifier) != 0);
    if (others == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up: setLength(m_gauge.lengthPx() + step); return;
        case Qt::Key_Left:
        case Qt::Key_Down: setLength(m_gauge.lengthPx() - step); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

void CalibrationDrawing::mousePressEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (event->button() == Qt::LeftButton && nearRightEdge(x)) m_grabOffsetPx = rightEdgePx() - (x - kInset);
    setFocus(Qt::MouseFocusReason);
}

void CalibrationDrawing::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (m_grabOffsetPx) {
        setLength(x - kInset + *m_grabOffsetPx - leftPx() + 1);
    } else {
        setCursor(nearRightEdge(x) ? Qt::SizeHorCursor : Qt::ArrowCursor);
    }
}

void CalibrationDrawing::mouseReleaseEvent(QMouseEvent*) { m_grabOffsetPx.reset(); }

TFormCalibrate::TFormCalibrate(QWidget* owner, const ScreenScale& screen, std::optional<double> calibrated,
                               int32_t monitorWidthPx, char decimalSeparator)
    : DialogForm(owner, "Étalonner l'écran", {kDesignWidth, 100}, 12),
      m_gauge(CalibrationTarget::Card,
              calibrated                            ? *calibrated
              : screen.physicalPixelsPerInch > 0 ? screen.physicalPixelsPerInch
                                                    : screen.pixelsPerInch,
              monitorWidthPx),
      m_decimalSeparator(decimalSeparator) {
    setObjectName("FormCalibrate");
    helpContext = HelpTopic::ScreenCalibration;

    RadioCard = new QRadioButton("Carte bancaire", this);
    RadioCard->setObjectName("RadioCard");
    RadioCard->setAccessibleName(RadioCard->text());
    RadioCard->setChecked(true);
    place(RadioCard, {kMargin, 12, 140, 20});
    RadioBar = new QRadioButton("Règle de 10 cm", this);
    RadioBar->setObjectName("RadioBar");
    RadioBar->setAccessibleName(RadioBar->text());
    place(RadioBar, {kMargin + 150, 12, 160, 20});
    auto* targets = new QButtonGroup(this);
    targets->addButton(RadioCard);
    targets->addButton(RadioBar);
    connect(RadioCard, &QRadioButton::toggled, this, [this](bool on) {
        showTarget(on ? CalibrationTarget::Card : CalibrationTarget::Bar);
    });

    int y = look().px(40);
    LablHint = label("LablHint",
                     "Tenez la vraie carte ou la règle contre la vitre, son bord gauche sur celui du dessin, et "
                     "faites coïncider la largeur du dessin : tirez son bord droit à la souris, ou utilisez les "
                     "flèches (1 pixel ; avec Maj : 10).",
                     {kMargin, 40});
    LablHint->setWordWrap(true);
    LablHint->setAccessibleName(LablHint->text());
    LablHint->setGeometry(LablHint->x(), y, look().px(kHintWidth), LablHint->heightForWidth(look().px(kHintWidth)));
    y = LablHint->geometry().bottom() + 1;
    if (!calibrated && !(screen.physicalPixelsPerInch > 0)) {
        LablNoSize = label("LablNoSize",
                           "Cet écran n'annonce pas sa taille : la règle utilise le pouce du bureau tant qu'il "
                           "n'est pas étalonné.",
                           {kMargin, 0});
        LablNoSize->setWordWrap(true);
        LablNoSize->setAccessibleName(LablNoSize->text());
        y += look().px(8);
        LablNoSize->setGeometry(LablNoSize->x(), y, look().px(kHintWidth), LablNoSize->heightForWidth(look().px(kHintWidth)));
        y = LablNoSize->geometry().bottom() + 1;
    }
    m_drawingTop = y + look().px(12);

    PnBxDrawing = new CalibrationDrawing(m_gauge, look(), this);
    PnBxDrawing->onChanged = [this] {
        showInch();
        layoutDrawing();
    };
    LablPpi = label("LablPpi", QString(), {kMargin, 0});
    BitBtn1 = glyphButton("BitBtn1", "OK", QStyle::SP_DialogApplyButton, {0, 0, 75, 31});
    BitBtn1->setDefault(true);
    BitBtn2 = glyphButton("BitBtn2", "Annuler", QStyle::SP_DialogCancelButton, {0, 0, 80, 31});
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Room for the larger of the two drawings with some to spare, within the screen.
    const QScreen* on = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    m_widestPx = on ? on->availableGeometry().width() - look().px(40) : monitorWidthPx;
    const double inch = m_gauge.pixelsPerInch();
    m_room = QSize(std::min(millimetresPx(kBarLengthMm, inch) * 5 / 4, std::max(m_widestPx - 2 * look().px(kMargin), 1)),
                   std::max(m_gauge.cardHeightPx(), look().px(kBarHeight)) * 9 / 8);
    showInch();
    layoutDrawing();

    setTabOrder(PnBxDrawing, RadioCard);
    setTabOrder(RadioCard, RadioBar);
    setTabOrder(RadioBar, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    PnBxDrawing->setFocus();
}

void TFormCalibrate::showTarget(CalibrationTarget target) {
    m_gauge.setTarget(target);
    PnBxDrawing->update();
    showInch();
    layoutDrawing();
}

void TFormCalibrate::showInch() {
    LablPpi->setText(inchText(m_gauge.pixelsPerInch(), m_decimalSeparator));
    LablPpi->setAccessibleName(LablPpi->text());
    LablPpi->adjustSize();
}

void TFormCalibrate::layoutDrawing() {
    const int drawn = m_gauge.lengthPx() + 2 * kInset;
    const int high = (m_gauge.target() == CalibrationTarget::Card ? m_gauge.cardHeightPx() : look().px(kBarHeight)) + 2 * kInset;
    const int widest = std::max(m_widestPx - 2 * look().px(kMargin), drawn);
    if (drawn > m_room.width()) m_room.setWidth(std::min(drawn * 5 / 4, widest));
    m_room = m_room.expandedTo(QSize(drawn, high));
    PnBxDrawing->setGeometry(look().px(kMargin) - kInset, m_drawingTop, m_room.width(), m_room.height());

    const int width = std::max(look().px(kDesignWidth), m_room.width() + 2 * look().px(kMargin) - 2 * kInset);
    const int ppiTop = PnBxDrawing->geometry().bottom() + 1 + look().px(10);
    LablPpi->move(look().px(kMargin), ppiTop);
    const int buttonsTop = ppiTop + look().px(26);
    const int cancelLeft = width - look().px(kMargin + 80);
    BitBtn2->move(cancelLeft, buttonsTop);
    BitBtn1->move(cancelLeft - look().px(9 + 75), buttonsTop);
    const QSize size(width, buttonsTop + look().px(31 + 12));
    if (size != this->size()) setFixedSize(size.expandedTo(this->size()));
}

}  // namespace zentrel
