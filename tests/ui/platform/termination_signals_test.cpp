#include "ui/platform/termination_signals.h"

#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/ui/dialogs/modal.h"
#include "ui/dialogs/FrmColor.h"
#include "ui/dialogs/FrmScale.h"
#include "ui/dialogs/SetFrm.h"
#include "ui/platform/application.h"
#include "ui/ruler/MainFrm.h"

namespace zentrel {
namespace {

void processEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(TerminationSignals, EachSignalArrivesOnTheEventLoopNotInTheHandler) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        std::vector<int> got;
        {
            TerminationSignals endings;
            QObject::connect(&endings, &TerminationSignals::received, [&](int s) { got.push_back(s); });
            ::raise(signalNumber);
            EXPECT_TRUE(got.empty());
            processEventsUntil([&] { return !got.empty(); });
            ::raise(signalNumber);  // a second one while ending is not lost either
            processEventsUntil([&] { return got.size() == 2; });
        }
        EXPECT_EQ(got, (std::vector<int>{signalNumber, signalNumber}));
        struct sigaction now {};
        ::sigaction(signalNumber, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);  // given back on destruction
    }
}

// The ruler with the desktop's real dialogs, ended by SIGTERM while one of them is open.
TEST(TerminationSignals, TheRulerClosesAsItsExitCommandDoesWhileADialogIsOpen) {
    struct Case { const char* what; std::function<void(TFormRuler&, Application&)> openDialog; };
    for (const Case& c : {Case{"no dialog", [](TFormRuler&, Application&) {}},
                          Case{"calculator", [](TFormRuler& form, Application&) { form.ImagCalculatorClick(); }},
                          Case{"font dialog", [](TFormRuler& form, Application&) { form.ChangeFont1Click(); }},
                          Case{"error box", [](TFormRuler&, Application& app) { app.showError("Unable to write to x"); }},
                          Case{"menu", [](TFormRuler& form, Application&) { form.ImagMenuClick(); }}}) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        dir.write("Ruler1.ini", "[Settings]\nLeft=100\nTop=200\nCM=1\n");
        Application app("Zentrel", "zentrel");
        RulerEnvironment env;
        env.exeName = dir / "zentrel";
        TFormRuler form(app, env);
        TerminationSignals endings;
        QObject::connect(&endings, &TerminationSignals::received, &form, [&] {
            app.reportErrorsUnattended();
            closeFromOutside(form);
        });
        form.show();
        form.move(150, 250);
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        c.openDialog(form, app);  // comes back once the signal has ended the dialog
        processEventsUntil([&] { return !form.isVisible(); });

        EXPECT_FALSE(form.isVisible());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(top->isVisible()) << top->metaObject()->className();
        }
        const std::string saved = dir.read("Ruler1.ini");
        EXPECT_NE(saved.find("Left=150\nTop=250\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("CM=1\n"), std::string::npos);
        EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
    }
}

// A change made in a dialog and not confirmed is never saved by an ending from
// outside: the dialog ends as Cancel ends it, then the ruler closes.
TEST(TerminationSignals, ADialogsPendingChangeIsGivenBackBeforeTheRulerSaves) {
    struct Case {
        const char* what;
        std::function<void(TFormRuler&)> changeInDialog;  // makes the change, then the signal comes
        std::vector<const char*> savedLines;                // the values from before the dialog
    };
    const auto endNow = [] { ::raise(SIGTERM); };
    const Case cases[] = {
        {"custom unit, previewed",
         [&](TFormRuler& form) {
             test::whenModal<TFormCustomScale>([&](TFormCustomScale& d) {
                 test::typeInto(d.SpinPixels, "50");
                 test::typeInto(d.SpinDivisions, "5");
                 test::typeInto(d.SpinTickEvery, "10");
                 d.ButtPreview->click();
                 EXPECT_EQ(form.state().scale.FUnitPixels, 50);  // the ruler shows the preview
                 endNow();
             });
             form.CustomSettings1Click();
         },
         {"PPI=96\n", "Division=16\n", "Tick=1\n"}},
        {"custom zoom, typed",
         [&](TFormRuler& form) {
             test::whenModal<TFormScale>([&](TFormScale& d) {
                 test::typeInto(d.SpinScale, "50");
                 endNow();
             });
             form.CustomScale1Click();
         },
         {"Scale=100\n", "Scale100=1\n", "ScaleCustom=0\n"}},
        {"mark colour, chosen",
         [&](TFormRuler& form) {
             test::whenModal<TFormColor>([&](TFormColor& d) {
                 d.setMarkColor(0x00FF00);
                 endNow();
             });
             form.ChangeColor1Click();
         },
         {"MarkColor=255\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        Application app("Zentrel", "zentrel");
        RulerEnvironment env;
        env.exeName = dir / "zentrel";
        TFormRuler form(app, env);
        TerminationSignals endings;
        QObject::connect(&endings, &TerminationSignals::received, &form, [&] {
            app.reportErrorsUnattended();
            closeFromOutside(form);
        });
        form.show();
        c.changeInDialog(form);
        processEventsUntil([&] { return !form.isVisible(); });
        EXPECT_FALSE(form.isVisible());
        const std::string saved = dir.read("Ruler1.ini");
        for (const char* line : c.savedLines) EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    }
}

// A window that takes its partner with it when it closes.
class Partnered : public QWidget {
public:
    QPointer<QWidget> partner;

protected:
    void closeEvent(QCloseEvent* event) override {
        delete partner.data();
        QWidget::closeEvent(event);
    }
};

// One window's ending may take another with it: the windows gone meanwhile are passed over.
TEST(TerminationSignals, AWindowClosingAnotherOnItsWayIsPassedOver) {
    auto* first = new Partnered;
    auto* second = new Partnered;
    first->partner = second;  // whichever closes first deletes the other
    second->partner = first;
    QWidget ruler;
    first->show();
    second->show();
    ruler.show();
    const QPointer<QWidget> a(first), b(second);
    closeFromOutside(ruler);
    EXPECT_FALSE(a && b);
    EXPECT_FALSE((a ? a : b)->isVisible());
    EXPECT_FALSE(ruler.isVisible());
    delete (a ? a : b).data();
}

}  // namespace
}  // namespace zentrel
