#include "ui/widgets/popup_menu_view.h"

#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

#include "core/ruler/main_menu.h"

namespace zentrel {
namespace {

TEST(PopupMenuView, ShowsTheVisibleItemsWithRadioBullets) {
    MainMenu model;
    model.Inches1->setChecked(true);
    const std::unique_ptr<QMenu> menu(buildMenu(model.menu, nullptr));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 29);  // the calibrated unit's item shows once there is one
    int separators = 0;
    QStringList checked;
    for (QAction* action : actions) {
        separators += action->isSeparator();
        if (action->isChecked()) checked << action->text();
    }
    EXPECT_EQ(separators, 7);
    EXPECT_EQ(checked, (QStringList{"Pouces", "100%"}));
    EXPECT_EQ(actions[0]->text(), "&Minimiser");
    EXPECT_EQ(actions[10]->text(), QString::fromUtf8("Étalonner entre les marques..."));
    EXPECT_EQ(actions[17]->text(), QString::fromUtf8("Taille réelle"));
    EXPECT_TRUE(actions[17]->isCheckable());  // a mode, unchecked: a screen reader says so
    EXPECT_FALSE(actions[17]->isChecked());
    EXPECT_EQ(actions[18]->text(), QString::fromUtf8("Étalonner l'écran..."));
    EXPECT_EQ(actions[20]->text(), "Effacer les marques");
    EXPECT_EQ(actions[21]->text(), "Mesurer entre les bords");
    EXPECT_TRUE(actions[21]->isCheckable());
    EXPECT_TRUE(actions[22]->isSeparator());  // one line between the marks' two commands
    EXPECT_EQ(actions[23]->text(), "Changer la couleur de la marque...");
    EXPECT_EQ(actions[28]->text(), "Quitter");
}

TEST(PopupMenuView, ChoosingRunsTheItemsClickAndTheModelDecidesTheChecks) {
    MainMenu model;
    model.Inches1->setChecked(true);
    int clicks = 0;
    model.CM1->onClick = [&](MenuItem&) { ++clicks; };
    const std::unique_ptr<QMenu> menu(buildMenu(model.menu, nullptr));
    for (QAction* action : menu->actions()) {
        if (action->text() == QString::fromUtf8("Centimètres")) action->trigger();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(model.Inches1->checked());  // a click checks nothing by itself
    EXPECT_FALSE(model.CM1->checked());
}

TEST(PopupMenuView, AGroupWithNothingCheckedShowsNoBullet) {
    MainMenu model;
    model.N1001->setChecked(false);
    const std::unique_ptr<QMenu> menu(buildMenu(model.menu, nullptr));
    for (QAction* action : menu->actions()) EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
}

}  // namespace
}  // namespace zentrel
