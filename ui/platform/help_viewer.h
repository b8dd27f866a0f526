#pragma once
// The help window: the help file in a browser of its own, opened at a topic.

#include <QString>
#include <QWidget>

#include <filesystem>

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

private:
    void showMessage(const QString& text);
    void setTopic(const QString& topic);
    void followSource(const QUrl& source);

    QTextBrowser* m_browser = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QString m_topic;
};

}  // namespace zentrel
