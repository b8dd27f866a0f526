#include "core/menu/popup_menu.h"

#include <gtest/gtest.h>

#include "core/ruler/main_menu.h"

namespace zentrel {
namespace {

std::vector<std::string> checkedNames(const PopupMenu& menu) {
    std::vector<std::string> out;
    for (const auto& item : menu.items()) {
        if (item->checked()) out.push_back(item->name());
    }
    return out;
}

TEST(RadioRule, CheckingUnchecksOnlyRadioItemsOfTheSameGroup) {
    MainMenu m;
    m.Inches1->setChecked(true);
    EXPECT_EQ(checkedNames(m.menu), (std::vector<std::string>{"Inches1", "N1001"}));
    m.CM1->setChecked(true);  // group 6 loses Inches1; zoom group 10 keeps N1001
    EXPECT_EQ(checkedNames(m.menu), (std::vector<std::string>{"CM1", "N1001"}));
    m.N501->setChecked(true);
    EXPECT_EQ(checkedNames(m.menu), (std::vector<std::string>{"CM1", "N501"}));
    m.N501->setChecked(false);  // unchecking touches nobody else
    EXPECT_EQ(checkedNames(m.menu), (std::vector<std::string>{"CM1"}));
}

TEST(RadioRule, NonRadioItemsOfAGroupAreNeverTouched) {
    PopupMenu menu;
    MenuItem& plain = menu.add({"Plain", "x", 6, false, 0, true, true});
    MenuItem& a = menu.add({"A", "a", 6, true, 0, false, true});
    MenuItem& b = menu.add({"B", "b", 7, true, 0, true, true});
    a.setChecked(true);
    EXPECT_TRUE(plain.checked());
    EXPECT_TRUE(b.checked());
    plain.setChecked(true);
    EXPECT_TRUE(a.checked());
}

TEST(RadioRule, AClickDoesNotCheckByItself) {
    MainMenu m;
    MenuItem* seen = nullptr;
    m.Pixels1->onClick = [&](MenuItem& sender) { seen = &sender; };
    m.Pixels1->click();
    EXPECT_EQ(seen, m.Pixels1);
    EXPECT_FALSE(m.Pixels1->checked());
}

TEST(MainMenu, HasItsItemsInOrderTheHiddenOnesIncluded) {
    MainMenu m;
    std::vector<std::string> names, hidden;
    int separators = 0;
    for (const auto& item : m.menu.items()) {
        names.push_back(item->name());
        if (!item->visible()) hidden.push_back(item->name());
        else separators += item->isSeparator();
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Minimize1", "N8", "About1", "Help1", "N6", "Inches1", "Pixels1", "CM1", "Custom1",
                         "Calibrated1", "CustomSettings1", "CalibrateMarks1", "N3", "N1001", "N751", "N501", "N251",
                         "CustomScale1", "RealSize1", "CalibrateScreen1", "N4", "ClearMarks1", "MeasureEdges1", "N5",
                         "SnaptoScreen1", "N2", "ChangeColor1", "ChangeFont1", "N1", "NewRuler1", "N7", "Exit1"}));
    // The calibrated unit shows once there is one; the snapping item and its separator never do.
    EXPECT_EQ(hidden, (std::vector<std::string>{"Calibrated1", "SnaptoScreen1", "N2"}));
    EXPECT_EQ(separators, 7);
    EXPECT_EQ(m.CM1->caption(), "Centim\xC3\xA8tres");
    EXPECT_EQ(m.NewRuler1->caption(), "Nouvelle r\xC3\xA8gle...");
    EXPECT_EQ(m.MeasureEdges1->caption(), "Mesurer entre les bords");
    EXPECT_EQ(m.CustomScale1->tag(), 100);
    EXPECT_EQ(m.N751->tag(), 75);
    EXPECT_EQ(m.menu.helpContext, 1004);
    EXPECT_EQ(m.menu.find("Exit1"), m.Exit1);
}

}  // namespace
}  // namespace zentrel
