#include "ui/platform/application.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace zentrel {
namespace {

TEST(Application, TheErrorBoxShowsAPathAsTypedNeverAsMarkup) {
    Application app("Zentrel", "zentrel");
    QString title;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        shown = label->text();
        format = label->textFormat();
        box->accept();
    });
    app.showError("Unable to write to /home/a<b>b</b><img src=\"x\">/zentrel.ini");
    EXPECT_EQ(title, "Zentrel");
    EXPECT_EQ(shown, "Unable to write to /home/a<b>b</b><img src=\"x\">/zentrel.ini.");
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace zentrel
