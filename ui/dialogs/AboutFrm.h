#pragma once
// The about box: the product's name and version, the copyright notice, and a link
// that opens the project's web site. A fixed dialog; only OK (or Enter) and the
// close box end it.

#include <QDialog>

#include "core/ruler/window_scale.h"

class QLabel;
class QScreen;
class QPushButton;

namespace zentrel {

class RulerServices;

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    // Owned by nobody: the command that shows it frees it. The services must outlive the box.
    // Centred on `screen` (the primary screen when null), its frame included.
    // Drawn at `look`, the scale of the window that opens it.
    explicit TFormAbout(RulerServices& services, const QScreen* screen = nullptr, WindowScale look = {});

    // Controls, in creation order.
    QLabel* Image1 = nullptr;         // the application's icon
    QLabel* LablAppName = nullptr;    // "Zentrel"
    QLabel* LablVersion = nullptr;    // "Version: 1.5" once shown
    QLabel* LablCopyright = nullptr;  // CopyrightNotice once shown, its two lines as written
    QLabel* Label1 = nullptr;         // the link: WebSiteAddress, underlined
    QLabel* Label2 = nullptr;         // "Visitez notre site web: "
    QPushButton* BitBtn1 = nullptr;   // OK, the default button

    // Writes the version and the notice, just before the box becomes visible.
    void FormShow();
    // Opens the web site; the box stays open.
    void Label1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RulerServices& m_services;
    bool m_linkPressed = false;
};

}  // namespace zentrel
