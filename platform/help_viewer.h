#pragma once
// The help window: the help file in a browser of its own, opened at a topic,
// and the engine that routes the ruler's help commands to one such window.

#include <QString>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace zentrel {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads `file` and scrolls to `anchor`; an anchor the file does not have
    // shows the contents instead. When the file cannot be read the window says
    // so in French, currentTopic() becomes empty and the result is false.
    bool showTopic(const std::filesystem::path& file, const QString& anchor);

    // The anchor in view, e.g. "topic-1000", following the links the reader
    // clicks; empty when no help file is shown.
    [[nodiscard]] const QString& currentTopic() const { return m_topic; }

    [[nodiscard]] QTextBrowser* browser() const { return m_browser; }

signals:
    void topicChanged(const QString& topic);

private:
    void showMessage(const QString& text);
    void setTopic(const QString& topic);
    void followSource(const QUrl& source);

    QTextBrowser* m_browser = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QString m_topic;
};

// The application's help: one help file, shown in a single viewer window that
// is created on the first command and brought back to the front afterwards.
class HelpEngine {
public:
    // `executable`: the program's own file; `helpFile`: the help file name as
    // resolveHelpFile() understands it, e.g. "zentrel".
    HelpEngine(std::filesystem::path executable, std::string helpFile);
    ~HelpEngine();
    HelpEngine(const HelpEngine&) = delete;
    HelpEngine& operator=(const HelpEngine&) = delete;

    // Runs a help command (kHelpContext with a context number, kHelpContents).
    // False for an unknown command, which shows nothing, and when the help
    // file cannot be read, which the viewer explains in its own window.
    bool command(int command, int data);

    [[nodiscard]] const std::filesystem::path& helpFile() const { return m_helpFile; }

    // The viewer window; null until the first command shows it.
    [[nodiscard]] HelpViewer* viewer() const { return m_viewer.get(); }

private:
    std::filesystem::path m_helpFile;
    std::unique_ptr<HelpViewer> m_viewer;
};

}  // namespace zentrel
