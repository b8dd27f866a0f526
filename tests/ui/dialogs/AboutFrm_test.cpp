#include "ui/dialogs/AboutFrm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/app/product.h"
#include "tests/ui/ruler/fake_services.h"

namespace zentrel {
namespace {

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class AboutBox : public testing::Test {
protected:
    test::FakeServices services;
};

TEST_F(AboutBox, ControlsSitWhereDesignedInTheirFontsAndColours) {
    TFormAbout box(services);
    EXPECT_EQ(box.parent(), nullptr);
    EXPECT_EQ(box.windowTitle(), "A propos");
    EXPECT_EQ(box.minimumSize(), QSize(325, 199));
    EXPECT_EQ(box.maximumSize(), QSize(325, 199));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(box.windowFlags() & Qt::WindowContextHelpButtonHint);

    struct Case {
        QWidget* control;
        QRect bounds;  // an empty size: the control sizes itself to its content
        int fontPixels;
        bool bold;
        bool underline;
        QColor colour;
    };
    const QColor black(0, 0, 0);
    const QColor blue(0, 0, 255);
    const std::vector<Case> cases = {
        {box.Image1, QRect(8, 8, 32, 32), 13, false, false, black},
        {box.LablAppName, QRect(72, 16, 0, 0), 19, true, false, blue},
        {box.LablVersion, QRect(72, 40, 0, 0), 13, false, false, black},
        {box.LablCopyright, QRect(73, 60, 248, 37), 13, false, false, black},
        {box.Label1, QRect(72, 120, 0, 0), 13, false, true, blue},
        {box.Label2, QRect(72, 104, 0, 0), 13, false, false, black},
        {box.BitBtn1, QRect(231, 165, 83, 26), 13, false, false, black},
    };
    QStringList created;
    for (QObject* child : box.children()) {
        if (child->isWidgetType()) created << child->objectName();
    }
    EXPECT_EQ(created, QStringList({"Image1", "LablAppName", "LablVersion", "LablCopyright", "Label1", "Label2",
                                    "BitBtn1"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->pos(), c.bounds.topLeft());
        if (!c.bounds.size().isEmpty()) {
            EXPECT_EQ(c.control->size(), c.bounds.size());
        }
        EXPECT_EQ(c.control->font().pixelSize(), c.fontPixels);
        EXPECT_EQ(c.control->font().bold(), c.bold);
        EXPECT_EQ(c.control->font().underline(), c.underline);
        EXPECT_EQ(c.control->palette().color(QPalette::WindowText), c.colour);
    }
    EXPECT_EQ(box.LablAppName->text(), "Zentrel");
    EXPECT_EQ(box.Label1->text(), qtext(WebSiteAddress));
    EXPECT_EQ(box.Label1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.Label2->text(), "Visitez notre site web: ");
    EXPECT_EQ(box.BitBtn1->text(), "OK");
    EXPECT_FALSE(box.BitBtn1->icon().isNull());
    EXPECT_TRUE(box.BitBtn1->isDefault());
    EXPECT_FALSE(box.Image1->pixmap().isNull());
}

TEST_F(AboutBox, ShowingWritesTheVersionAndTheTwoLinesOfTheNotice) {
    TFormAbout box(services);
    box.show();
    EXPECT_EQ(box.LablVersion->text(), "Version: 1.5");
    const QStringList lines = box.LablCopyright->text().split('\n');
    EXPECT_EQ(lines, qtext(CopyrightNotice).split("\r\n"));
    EXPECT_EQ(lines.size(), 2);
}

TEST_F(AboutBox, EveryTextFitsItsLabel) {
    TFormAbout box(services);
    box.show();
    for (QLabel* label : {box.LablAppName, box.LablVersion, box.Label1, box.Label2}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()));
        EXPECT_GE(label->height(), metrics.height());
        EXPECT_LE(label->geometry().right(), box.width() - 1);
    }
    // The notice's label keeps its designed size: both lines must fit in it.
    const QFontMetrics metrics(box.LablCopyright->font());
    for (const QString& line : box.LablCopyright->text().split('\n')) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(line), box.LablCopyright->width());
    }
    EXPECT_LE(metrics.lineSpacing() + metrics.height(), box.LablCopyright->height());
    // The link's line does not run into the button.
    EXPECT_LE(box.Label1->geometry().bottom(), box.BitBtn1->geometry().top());
}

TEST_F(AboutBox, EveryControlHasAnAccessibleName) {
    TFormAbout box(services);
    box.show();
    for (QWidget* control : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    }
}

TEST_F(AboutBox, OnlyTheOkButtonTakesTheFocus) {
    TFormAbout box(services);
    for (QWidget* control : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, control == box.BitBtn1);
    }
}

TEST_F(AboutBox, TheLinkOpensTheWebSiteEachTimeAndTheBoxStaysOpen) {
    services.fileTypes = test::FakeRegistry::withBrowser("browser.desktop", "\"/usr/bin/browser\" %u");
    TFormAbout box(services);
    box.show();
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    QTest::mouseClick(box.Label2, Qt::LeftButton);  // the words before the address are no link
    QTest::mouseClick(box.Label1, Qt::RightButton);
    const test::FakeShell::Call site{"/usr/bin/browser", std::string(WebSiteAddress)};
    EXPECT_EQ(services.shell.calls, (std::vector<test::FakeShell::Call>{site, site}));
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(services.errors.empty());
}

TEST_F(AboutBox, ALinkWithNoBrowserDoesNothingAndOneThatCannotStartIsReported) {
    TFormAbout box(services);
    box.show();
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    EXPECT_TRUE(services.errors.empty());

    services.fileTypes = test::FakeRegistry::withBrowser("browser.desktop", "/nonexistent/browser %u");
    services.shell.result = 2;
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    EXPECT_EQ(services.errors, std::vector<QString>{"Couldn't launch default browser"});
    EXPECT_TRUE(box.isVisible());
}

// Presses keys on the focused control of the modal box, then reports whether it is still open.
TEST_F(AboutBox, EscLeavesItOpenEnterAndTheCloseBoxEndIt) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Enter");
        TFormAbout box(services);
        bool openAfterEsc = false;
        QTimer::singleShot(0, [&] {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &box, Qt::Key_Escape);
            openAfterEsc = box.isVisible();
            if (closeBox) {
                box.close();
            } else {
                QTest::keyClick(focused ? focused : &box, Qt::Key_Return);
            }
        });
        const int result = box.exec();
        EXPECT_TRUE(openAfterEsc);
        EXPECT_EQ(result, closeBox ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_FALSE(box.isVisible());
    }
}

}  // namespace
}  // namespace zentrel
