#include "ui/platform/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

#include "core/help/help_topics.h"

namespace zentrel {

namespace {

const QString kContents = QString::fromUtf8(kContentsAnchor.data(), kContentsAnchor.size());

// The text of the block holding `anchor`, or nullopt when the document has no
// such anchor. Section headings carry the anchors, so this is the topic's title.
std::optional<QString> anchorTitle(const QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                return block.text().simplified();
            }
        }
    }
    return std::nullopt;
}

QPushButton* navigationButton(const QString& objectName, const QString& text, const QString& description,
                              QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Aide de Zentrel"));
    setAccessibleName(QStringLiteral("Aide de Zentrel"));
    // The rulers decide when the program ends; an open help window must not keep it alive.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* contents = navigationButton(QStringLiteral("contentsButton"), QStringLiteral("Sommaire"),
                                      QStringLiteral("Revenir au sommaire de l'aide"), this);
    m_back = navigationButton(QStringLiteral("backButton"), QStringLiteral("Précédent"),
                              QStringLiteral("Revenir à la rubrique précédente"), this);
    m_forward = navigationButton(QStringLiteral("forwardButton"), QStringLiteral("Suivant"),
                                 QStringLiteral("Retourner à la rubrique quittée avec « Précédent »"), this);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(QStringLiteral("Texte de l'aide"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(640, 560);

    connect(contents, &QPushButton::clicked, this, [this] {
        if (m_topic.isEmpty()) return;
        QUrl url = m_browser->source();
        url.setFragment(kContents);
        m_browser->setSource(url);
    });
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::followSource);
    setTopic({});
}

bool HelpViewer::showTopic(const std::filesystem::path& file, const QString& anchor) {
    const QString name = QFile::decodeName(file.c_str());
    const QFileInfo info(name);
    if (name.isEmpty() || !info.isFile() || !info.isReadable()) {
        showMessage(QStringLiteral("Le fichier d'aide « %1 » est introuvable.").arg(name));
        return false;
    }
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    QString target;
    {
        // The loading steps pass through other places of the file; readers see only the topic.
        const QSignalBlocker quiet(m_browser);
        // Read the file afresh on every request, so that an updated file shows.
        m_browser->setSource(url);
        m_browser->reload();
        if (!m_browser->document()->isEmpty()) {
            target = anchorTitle(*m_browser->document(), anchor) ? anchor : kContents;
            url.setFragment(target);
            m_browser->setSource(url);
        }
    }
    if (target.isEmpty()) {
        showMessage(QStringLiteral("Le fichier d'aide « %1 » est vide ou illisible.").arg(name));
        return false;
    }
    // Each request starts a new reading: "Précédent" must not lead to the loading steps.
    m_browser->clearHistory();
    setTopic(target);
    return true;
}

void HelpViewer::showMessage(const QString& text) {
    m_browser->clearHistory();
    m_browser->setHtml(QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()));
    setTopic({});
}

void HelpViewer::followSource(const QUrl& source) {
    if (!source.isLocalFile()) return;
    setTopic(source.fragment().isEmpty() ? kContents : source.fragment());
}

void HelpViewer::setTopic(const QString& topic) {
    if (topic.isEmpty()) {
        setAccessibleDescription(QStringLiteral("Aucune rubrique affichée"));
    } else {
        const QString title = anchorTitle(*m_browser->document(), topic).value_or(QString());
        setAccessibleDescription(QStringLiteral("Rubrique affichée : %1 (%2)").arg(title, topic));
    }
    m_topic = topic;
}

}  // namespace zentrel
