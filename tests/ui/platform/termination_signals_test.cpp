#include "ui/platform/termination_signals.h"

#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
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

}  // namespace
}  // namespace zentrel
