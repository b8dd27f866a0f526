#include "ui/platform/help_viewer.h"
#include "ui/platform/help_engine.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

#include "core/help/help_topics.h"
#include "core/ruler/main_menu.h"
#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {

// A help file whose sections lie far apart, so that opening one must scroll.
std::string helpFileText(const std::string& firstTitle = "La fenêtre de la règle") {
    std::string filler;
    for (int i = 0; i < 80; ++i) filler += "<p>Texte de remplissage " + std::to_string(i) + ".</p>\n";
    return "<html><head><meta charset=\"utf-8\"></head><body>\n"
           "<h1><a name=\"contents\">Sommaire</a></h1>\n"
           "<p><a href=\"#topic-1000\">Règle</a> <a href=\"#topic-1001\">Unité</a></p>\n" +
           filler + "<h2><a name=\"topic-1000\">" + firstTitle + "</a></h2>\n" + filler +
           "<h2><a name=\"topic-1001\">La boîte Unité perso</a></h2>\n" + filler + "</body></html>\n";
}

QTextBlock blockWithText(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text) return block;
    }
    return {};
}

// Whether the block starts in the upper part of what the browser shows.
bool isAtTopOfView(const QTextBrowser& browser, const QTextBlock& block) {
    const double top = browser.document()->documentLayout()->blockBoundingRect(block).top();
    const int scrolled = browser.verticalScrollBar()->value();
    return top >= scrolled - 1 && top < scrolled + browser.viewport()->height() / 3;
}

class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override { m_dir.write("zentrel.html", helpFileText()); }
    [[nodiscard]] std::filesystem::path program() const { return m_dir / "zentrel"; }

    test::TempDir m_dir;
};

TEST_F(HelpViewerTest, ContextCommandOpensTheTopicInItsOwnWindow) {
    HelpEngine engine(program(), "zentrel");
    ASSERT_TRUE(engine.command(HelpCommand::Context, 1000));

    HelpViewer* viewer = engine.viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Aide de Zentrel"));
    EXPECT_FALSE(viewer->accessibleName().isEmpty());
    EXPECT_FALSE(viewer->browser()->accessibleName().isEmpty());
    EXPECT_EQ(viewer->currentTopic(), QStringLiteral("topic-1000"));
    EXPECT_TRUE(viewer->accessibleDescription().contains(QStringLiteral("topic-1000")));
    EXPECT_TRUE(viewer->accessibleDescription().contains(QStringLiteral("La fenêtre de la règle")));

    const QTextBlock heading = blockWithText(*viewer->browser()->document(), QStringLiteral("La fenêtre de la règle"));
    ASSERT_TRUE(heading.isValid());
    EXPECT_TRUE(isAtTopOfView(*viewer->browser(), heading));
}

TEST_F(HelpViewerTest, LaterCommandsReuseTheWindow) {
    HelpEngine engine(program(), "zentrel");
    ASSERT_TRUE(engine.command(HelpCommand::Context, 1000));
    HelpViewer* const first = engine.viewer();
    first->close();

    ASSERT_TRUE(engine.command(HelpCommand::Context, 1001));
    EXPECT_EQ(engine.viewer(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->currentTopic(), QStringLiteral("topic-1001"));
    const QTextBlock heading = blockWithText(*first->browser()->document(), QStringLiteral("La boîte Unité perso"));
    EXPECT_TRUE(isAtTopOfView(*first->browser(), heading));

    ASSERT_TRUE(engine.command(HelpCommand::Contents, 0));
    EXPECT_EQ(first->currentTopic(), QStringLiteral("contents"));
    EXPECT_TRUE(isAtTopOfView(*first->browser(), blockWithText(*first->browser()->document(), QStringLiteral("Sommaire"))));
}

TEST_F(HelpViewerTest, TopicTheFileLacksShowsTheContents) {
    HelpEngine engine(program(), "zentrel");
    EXPECT_TRUE(engine.command(HelpCommand::Context, 4242));
    EXPECT_EQ(engine.viewer()->currentTopic(), QStringLiteral("contents"));
}

TEST_F(HelpViewerTest, UnknownCommandShowsNothing) {
    HelpEngine engine(program(), "zentrel");
    EXPECT_FALSE(engine.command(static_cast<HelpCommand>(2), 1000));
    EXPECT_EQ(engine.viewer(), nullptr);
}

TEST_F(HelpViewerTest, UnusableFileIsExplainedInTheWindow) {
    struct Case {
        const char* name;
        const char* why;
    };
    m_dir.write("vide.html", "");
    std::filesystem::create_directory(m_dir / "dossier.html");
    for (const Case& c : {Case{"absent", "introuvable"}, Case{"dossier", "introuvable"}, Case{"vide", "vide"}}) {
        HelpEngine engine(program(), c.name);
        EXPECT_FALSE(engine.command(HelpCommand::Context, 1000)) << c.name;

        HelpViewer* viewer = engine.viewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_TRUE(viewer->currentTopic().isEmpty());
        const QString text = viewer->browser()->toPlainText();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.why))) << text.toStdString();
        EXPECT_TRUE(text.contains(QFile::decodeName(engine.helpFile().c_str()))) << text.toStdString();
    }
}

TEST_F(HelpViewerTest, FileIsReadAfreshOnEachRequest) {
    HelpEngine engine(program(), "zentrel");
    ASSERT_TRUE(engine.command(HelpCommand::Context, 1000));
    m_dir.write("zentrel.html", helpFileText("La règle, revue"));

    ASSERT_TRUE(engine.command(HelpCommand::Context, 1000));
    EXPECT_TRUE(blockWithText(*engine.viewer()->browser()->document(), QStringLiteral("La règle, revue")).isValid());

    std::filesystem::remove(m_dir / "zentrel.html");
    EXPECT_FALSE(engine.command(HelpCommand::Context, 1000));
    EXPECT_TRUE(engine.viewer()->currentTopic().isEmpty());
}

TEST_F(HelpViewerTest, FollowsTheReadersLinksAndGoesBack) {
    HelpEngine engine(program(), "zentrel");
    ASSERT_TRUE(engine.command(HelpCommand::Context, 1000));
    HelpViewer* viewer = engine.viewer();
    auto* back = viewer->findChild<QPushButton*>(QStringLiteral("backButton"));
    ASSERT_NE(back, nullptr);
    // A fresh request has no way back into the loading steps.
    EXPECT_FALSE(back->isEnabled());

    QUrl link = viewer->browser()->source();
    link.setFragment(QStringLiteral("topic-1001"));
    viewer->browser()->setSource(link);
    EXPECT_EQ(viewer->currentTopic(), QStringLiteral("topic-1001"));

    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(viewer->currentTopic(), QStringLiteral("topic-1000"));
}

// The help file that ships with the program.
class ShippedHelpTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_viewer.showTopic(ZENTREL_HELP_SOURCE, QStringLiteral("contents"))); }
    [[nodiscard]] QString text() const { return m_viewer.browser()->toPlainText().simplified(); }

    HelpViewer m_viewer;
};

TEST_F(ShippedHelpTest, HasEveryTopicTheProgramOpens) {
    for (const char* topic : {"contents", "topic-1000", "topic-1001", "topic-1004", "topic-5000"}) {
        EXPECT_TRUE(m_viewer.showTopic(ZENTREL_HELP_SOURCE, QString::fromLatin1(topic)));
        EXPECT_EQ(m_viewer.currentTopic(), QString::fromLatin1(topic));
    }
}

TEST_F(ShippedHelpTest, EveryLinkLeadsToATopic) {
    QSet<QString> anchors;
    QStringList links;
    const QTextDocument& document = *m_viewer.browser()->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames()) anchors.insert(name);
            if (!format.anchorHref().isEmpty()) links.append(format.anchorHref());
        }
    }
    ASSERT_FALSE(links.isEmpty());
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith(u'#')) << link.toStdString();
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
}

TEST_F(ShippedHelpTest, ContentsLeadToTheKeysTopic) {
    QStringList contentsLinks;  // the links before the first topic
    const QTextDocument& document = *m_viewer.browser()->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool topic = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            topic = topic || format.anchorNames().contains(QStringLiteral("topic-1000"));
            if (!format.anchorHref().isEmpty()) contentsLinks.append(format.anchorHref());
        }
        if (topic) break;
    }
    EXPECT_TRUE(contentsLinks.contains(QStringLiteral("#clavier"))) << contentsLinks.join(' ').toStdString();

    ASSERT_TRUE(m_viewer.showTopic(ZENTREL_HELP_SOURCE, QStringLiteral("clavier")));
    EXPECT_EQ(m_viewer.currentTopic(), QStringLiteral("clavier"));
    for (const char* keys : {"Flèches", "Ctrl + flèche", "Ctrl + C", "Ctrl + Q", "Touche Menu, ou Maj + F10", "F1"}) {
        EXPECT_TRUE(text().contains(QString::fromUtf8(keys))) << keys;
    }
}

TEST_F(ShippedHelpTest, NamesEveryMenuItemAsTheMenuWritesIt) {
    const MainMenu mainMenu;
    for (const auto& item : mainMenu.menu.items()) {
        if (item->isSeparator() || !item->visible()) continue;
        const QString caption = QString::fromStdString(item->caption()).remove(u'&');
        EXPECT_TRUE(text().contains(caption)) << item->caption();
    }
}

TEST_F(ShippedHelpTest, NamesTheDialogsFieldsAndButtons) {
    for (const char* words : {"Unité perso", "Taille (Pixels par unité)", "Echelons par unité",
                              "Afficher l'unité de valeur toutes les (unité(s))", "Aperçu", "Annuler",
                              "Facteur d'échelle perso", "Facteur d'échelle (%)", "Ruler"}) {
        EXPECT_TRUE(text().contains(QString::fromUtf8(words))) << words;
    }
}

}  // namespace
}  // namespace zentrel
