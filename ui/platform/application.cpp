#include "ui/platform/application.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace zentrel {

std::filesystem::path Application::exeName() {
    return std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
}

void Application::showError(const QString& message) const {
    QMessageBox box(QMessageBox::Critical, Title, message + ".", QMessageBox::Ok);
    box.setAccessibleName(Title);
    box.exec();
}

}  // namespace zentrel
