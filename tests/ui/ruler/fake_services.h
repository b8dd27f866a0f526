#pragma once
// Stands in for the desktop: records what the ruler asks of it and answers as a test says.

#include <QWidget>
#include <utility>
#include <vector>

#include "tests/support/fake_web_desktop.h"
#include "ui/platform/ruler_services.h"

namespace zentrel::test {

class FakeServices : public RulerServices {
public:
    std::optional<QPoint> pointer = QPoint(0, 0);  // nullopt: nobody knows where it is
    int realPlaceChecks = 0;
    bool fontChosen = false;  // the font dialog's answer; confirming picks "Liberation Serif"

    std::vector<std::pair<HelpCommand, int>> helpRequests;
    std::vector<std::pair<std::filesystem::path, QStringList>> programsStarted;
    std::vector<QString> errors;
    std::vector<QString> copied;  // every text put on the clipboard
    int calculatorRuns = 0;
    // The default browser: none until a test names one.
    FakeRegistry fileTypes;
    FakeShell shell;

    std::optional<QPoint> cursorPos() override { return pointer; }
    void followRealPlace(QWidget&) override { ++realPlaceChecks; }
    void startProgram(const std::filesystem::path& program, const QStringList& arguments) override {
        programsStarted.emplace_back(program, arguments);
    }
    void helpCommand(HelpCommand command, int data) override { helpRequests.emplace_back(command, data); }
    void runCalculator(QWidget*) override { ++calculatorRuns; }
    bool chooseFont(FontSpec& font, QWidget*) override {
        if (fontChosen) font.name = "Liberation Serif";
        return fontChosen;
    }
    void showError(const QString& message) override { errors.push_back(message); }
    Registry& fileTypeRegistry() override { return fileTypes; }
    ShellExecute& shellExecute() override { return shell; }
    void copyText(const QString& text) override { copied.push_back(text); }
    // The screen as a test draws it; nothing read until a test gives one.
    std::optional<ScreenLine> screen;
    std::vector<std::pair<QPoint, bool>> linesRead;  // every line asked for: through where, standing or not
    std::optional<ScreenLine> screenLine(QPoint point, bool vertical) override {
        linesRead.emplace_back(point, vertical);
        return screen;
    }
};

}  // namespace zentrel::test
