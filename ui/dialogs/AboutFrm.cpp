#include "ui/dialogs/AboutFrm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "core/app/product.h"
#include "ui/platform/frame_centring.h"
#include "ui/web/open_in_browser.h"
#include "ui/widgets/pictures.h"

namespace zentrel {
namespace {

constexpr QSize kClientSize(325, 199);
constexpr int kBoxFontPixels = 13;
constexpr int kAppNameFontPixels = 19;
const QColor kLinkBlue(0, 0, 255);

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The box's font, and a variant of it. Liberation Sans stands in for the classic
// dialog face, which the desktop does not have.
QFont boxFont(int pixels = kBoxFontPixels, bool bold = false, bool underline = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QPoint topLeft, WindowScale look) {
    auto* control = new QLabel(caption, parent);
    control->setObjectName(name);
    control->setMargin(0);
    control->setIndent(0);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->move(look.px(topLeft.x()), look.px(topLeft.y()));
    control->adjustSize();
    return control;
}

void paintText(QLabel* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

}  // namespace

TFormAbout::TFormAbout(RulerServices& services, const QScreen* screen, WindowScale look)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_services(services) {
    setObjectName("FormAbout");
    setWindowTitle("A propos");
    setFixedSize(look.px(kClientSize.width()), look.px(kClientSize.height()));
    keepCentredOnScreen(*this, screen);
    setFont(boxFont(look.px(kBoxFontPixels)));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));  // the face of a button
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    setPalette(palette);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    const int iconPx = look.px(32);
    const QPixmap icon = picture(iconPx <= 32 ? "icon_32.png" : iconPx <= 64 ? "icon_64.png" : "icon_128.png")
                             .scaled(iconPx, iconPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(icon);
    Image1->setGeometry(QRect(QPoint(look.px(8), look.px(8)), icon.size()));
    Image1->setAccessibleName("Icône de Zentrel");

    LablAppName = label(this, "LablAppName", "", {72, 16}, look);
    LablAppName->setFont(boxFont(look.px(kAppNameFontPixels), true));
    paintText(LablAppName, kLinkBlue);
    LablAppName->setText("Zentrel");
    LablAppName->adjustSize();

    LablVersion = label(this, "LablVersion", "Informations", {72, 40}, look);

    LablCopyright = label(this, "LablCopyright", "LablCopyright", {73, 60}, look);
    LablCopyright->setWordWrap(false);
    LablCopyright->setFixedSize(look.px(248), look.px(37));

    Label1 = label(this, "Label1", "", {72, 120}, look);
    Label1->setFont(boxFont(look.px(kBoxFontPixels), false, true));
    paintText(Label1, kLinkBlue);
    Label1->setText(text(WebSiteAddress));
    Label1->adjustSize();
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setAccessibleDescription("Lien : ouvre le site web dans le navigateur");
    Label1->installEventFilter(this);

    Label2 = label(this, "Label2", "Visitez notre site web: ", {72, 104}, look);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(look.px(231), look.px(165), look.px(83), look.px(26));
    BitBtn1->setIconSize(QSize(look.px(16), look.px(16)));
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormAbout::FormShow() {
    LablVersion->setText("Version: 1.5");
    LablVersion->adjustSize();
    // The label breaks its line at the line feed; the carriage return has nothing to show.
    LablCopyright->setText(text(CopyrightNotice).remove('\r'));
}

void TFormAbout::Label1Click() { openInBrowser(m_services, WebSiteAddress); }

void TFormAbout::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Esc leaves the box open.
    if (event->matches(QKeySequence::Cancel)) return;
    QDialog::keyPressEvent(event);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Label1) return QDialog::eventFilter(watched, event);
    // A click: the left button pressed and released over the link.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const bool press = event->type() == QEvent::MouseButtonPress;
        const bool click = !press && m_linkPressed && Label1->rect().contains(mouse->position().toPoint());
        m_linkPressed = press;
        if (click) Label1Click();
        return true;
    }
    return false;
}

}  // namespace zentrel
