#include "ui/platform/application.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMessageBox>
#include <QProcess>
#include <cstdio>

#include "ui/dialogs/calculator_dialog.h"
#include "ui/dialogs/font_dialog.h"
#include "ui/platform/help_engine.h"

namespace zentrel {

Application::Application(QString title, QString helpFile)
    : m_title(std::move(title)), m_help(std::make_unique<HelpEngine>(exeName(), helpFile.toStdString())) {}

Application::~Application() = default;

std::filesystem::path Application::exeName() {
    return std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
}

QPoint Application::cursorPos() { return QCursor::pos(); }

void Application::startProgram(const std::filesystem::path& program, const QStringList& arguments) {
    QProcess::startDetached(QString::fromStdString(program.string()), arguments);
}

void Application::helpCommand(HelpCommand command, int data) { m_help->command(command, data); }

void Application::runCalculator(QWidget* owner) { execCalculator(owner); }

bool Application::chooseFont(FontSpec& font, QWidget* owner) { return zentrel::chooseFont(font, owner); }

void Application::showError(const QString& message) {
    if (m_unattended) {
        std::fprintf(stderr, "%s: %s.\n", qPrintable(m_title), qPrintable(message));
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, message + ".", QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a path is shown as it is, never as markup
    box.setAccessibleName(m_title);
    box.exec();
}

}  // namespace zentrel
