#include "core/ruler/main_menu.h"

namespace zentrel {

MainMenu::MainMenu() {
    menu.helpContext = kMenuHelpContext;
    // name, caption, group index, radio, tag, checked, visible
    const auto add = [this](const char* name, const char* caption, int group, bool radio = false,
                            int32_t tag = 0, bool checked = false, bool visible = true) {
        return &menu.add({name, caption, group, radio, tag, checked, visible});
    };
    Minimize1 = add("Minimize1", "&Minimiser", 6);
    N8 = add("N8", "-", 6);
    About1 = add("About1", "A propos...", 6);
    Help1 = add("Help1", "Aide", 6);
    N6 = add("N6", "-", 6);
    Inches1 = add("Inches1", "Pouces", 6, true);
    Pixels1 = add("Pixels1", "Pixels", 6, true);
    CM1 = add("CM1", "Centimètres", 6, true);
    Custom1 = add("Custom1", "Perso", 6, true);
    CustomSettings1 = add("CustomSettings1", "Paramètres perso...", 6);
    N3 = add("N3", "-", 10);
    N1001 = add("N1001", "100%", 10, true, 100, true);
    N751 = add("N751", "75%", 10, true, 75);
    N501 = add("N501", "50%", 10, true, 50);
    N251 = add("N251", "25%", 10, true, 25);
    CustomScale1 = add("CustomScale1", "Facteur d'échelle perso...", 10, true, 100);
    N4 = add("N4", "-", 10);
    ClearMarks1 = add("ClearMarks1", "Effacer les marques", 10);
    N5 = add("N5", "-", 10);
    SnaptoScreen1 = add("SnaptoScreen1", "Arrimer à l'écran", 11, false, 0, false, false);
    N2 = add("N2", "-", 11, false, 0, false, false);
    ChangeColor1 = add("ChangeColor1", "Changer la couleur de la marque...", 11);
    ChangeFont1 = add("ChangeFont1", "Changer la police...", 11);
    N1 = add("N1", "-", 11);
    NewRuler1 = add("NewRuler1", "Nouvelle règle...", 11);
    N7 = add("N7", "-", 11);
    Exit1 = add("Exit1", "Quitter", 11);
}

}  // namespace zentrel
