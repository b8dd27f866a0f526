#include "ui/platform/help_engine.h"

namespace zentrel {

HelpEngine::HelpEngine(std::filesystem::path executable, std::string helpFile)
    : m_helpFile(resolveHelpFile(executable, helpFile)) {}

HelpEngine::~HelpEngine() = default;

bool HelpEngine::command(HelpCommand command, int data) {
    const std::optional<std::string> anchor = topicAnchor(command, data);
    if (!anchor) return false;
    if (!m_viewer) m_viewer = std::make_unique<HelpViewer>();
    m_viewer->setWindowState(m_viewer->windowState() & ~Qt::WindowMinimized);
    m_viewer->show();
    m_viewer->raise();
    m_viewer->activateWindow();
    return m_viewer->showTopic(m_helpFile, QString::fromStdString(*anchor));
}

}  // namespace zentrel
