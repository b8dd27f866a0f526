#include "core/ruler/main_menu.h"

#include <utility>

#include "core/help/help_topics.h"

namespace zentrel {

MainMenu::MainMenu() {
    menu.helpContext = HelpTopic::Menu;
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
    Calibrated1 = add("Calibrated1", "Étalonnée", 6, true, 0, false, false);
    CustomSettings1 = add("CustomSettings1", "Paramètres perso...", 6);
    CalibrateMarks1 = add("CalibrateMarks1", "Étalonner entre les marques...", 6);
    N3 = add("N3", "-", 10);
    N1001 = add("N1001", "100%", 10, true, 100, true);
    N751 = add("N751", "75%", 10, true, 75);
    N501 = add("N501", "50%", 10, true, 50);
    N251 = add("N251", "25%", 10, true, 25);
    CustomScale1 = add("CustomScale1", "Facteur d'échelle perso...", 10, true, 100);
    RealSize1 = &menu.add({"RealSize1", "Taille réelle", 10, false, 0, false, true, true});
    CalibrateScreen1 = add("CalibrateScreen1", "Étalonner l'écran...", 10);
    N4 = add("N4", "-", 10);
    ClearMarks1 = add("ClearMarks1", "Effacer les marques", 10);
    MeasureEdges1 = &menu.add({"MeasureEdges1", "Mesurer entre les bords", 10, false, 0, false, true, true});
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

void MainMenu::showState(const RulerState& state) {
    // Unchecking first: checking a radio item unchecks the rest of its group, not the other way round.
    for (MenuItem* item : {Inches1, Pixels1, CM1, Custom1, Calibrated1, N1001, N751, N501, N251, CustomScale1}) {
        item->setChecked(false);
    }
    const UnitChecks& u = state.scale.units;
    for (auto [item, checked] : {std::pair{Inches1, u.inches}, std::pair{Pixels1, u.pixels},
                                 std::pair{CM1, u.centimetres}, std::pair{Custom1, u.custom},
                                 std::pair{Calibrated1, u.calibrated}}) {
        if (checked) item->setChecked(true);
    }
    const ZoomChecks& z = state.scale.zooms;
    for (auto [item, checked] : {std::pair{N1001, z.n100}, std::pair{N751, z.n75}, std::pair{N501, z.n50},
                                 std::pair{N251, z.n25}, std::pair{CustomScale1, z.custom}}) {
        if (checked) item->setChecked(true);
    }
    CustomScale1->setTag(state.scale.customZoomPercent);
    RealSize1->setChecked(state.realSize);
    MeasureEdges1->setChecked(state.measureEdges);
    const bool calibrated = state.scale.calibratedUnitPixels > 0;
    Calibrated1->setVisible(calibrated);
    if (calibrated) Calibrated1->setCaption("Étalonnée (" + state.scale.calibratedUnitName + ")");
}

std::optional<Unit> MainMenu::unitOf(const MenuItem& item) const {
    if (&item == Inches1) return Unit::Inches;
    if (&item == Pixels1) return Unit::Pixels;
    if (&item == CM1) return Unit::Centimetres;
    if (&item == Custom1) return Unit::Custom;
    if (&item == Calibrated1) return Unit::Calibrated;
    return std::nullopt;
}

std::optional<ZoomItem> MainMenu::zoomOf(const MenuItem& item) const {
    if (&item == N1001) return ZoomItem::N100;
    if (&item == N751) return ZoomItem::N75;
    if (&item == N501) return ZoomItem::N50;
    if (&item == N251) return ZoomItem::N25;
    if (&item == CustomScale1) return ZoomItem::Custom;
    return std::nullopt;
}

}  // namespace zentrel
