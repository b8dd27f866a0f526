#pragma once
// The ruler's options menu: its 27 items in order, with their captions, groups,
// radio items, tags, checks and visibility as the window is created.

#include "core/menu/popup_menu.h"

namespace zentrel {

constexpr int kMenuHelpContext = 1004;

struct MainMenu {
    MainMenu();
    PopupMenu menu;
    MenuItem *Minimize1, *N8, *About1, *Help1, *N6;
    MenuItem *Inches1, *Pixels1, *CM1, *Custom1, *CustomSettings1;
    MenuItem *N3, *N1001, *N751, *N501, *N251, *CustomScale1, *N4, *ClearMarks1, *N5;
    MenuItem *SnaptoScreen1, *N2, *ChangeColor1, *ChangeFont1, *N1, *NewRuler1, *N7, *Exit1;
};

}  // namespace zentrel
