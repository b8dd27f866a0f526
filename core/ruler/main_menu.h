#pragma once
// The ruler's options menu: its items in order, with their captions, groups,
// radio items, tags, checks and visibility as the window is created: the 27 of
// the design and the ruler's later ones (a unit calibrated between two marks,
// the monitor's real size and its calibration, the gap between the edges
// around the pointer).

#include <optional>

#include "core/menu/popup_menu.h"
#include "core/ruler/ruler_state.h"
#include "core/ruler/units.h"

namespace zentrel {

struct MainMenu {
    MainMenu();
    PopupMenu menu;
    MenuItem *Minimize1, *N8, *About1, *Help1, *N6;
    MenuItem *Inches1, *Pixels1, *CM1, *Custom1, *Calibrated1, *CustomSettings1, *CalibrateMarks1;
    MenuItem *N3, *N1001, *N751, *N501, *N251, *CustomScale1, *RealSize1, *CalibrateScreen1, *N4, *ClearMarks1, *MeasureEdges1, *N5;
    MenuItem *SnaptoScreen1, *N2, *ChangeColor1, *ChangeFont1, *N1, *NewRuler1, *N7, *Exit1;

    // The unit and zoom items' checks, the custom zoom item's tag, the checks of
    // "Taille réelle" and "Mesurer entre les bords", and the calibrated unit's item (shown once there is one), as the state holds them.
    void showState(const RulerState& state);

    // The unit or zoom that an item stands for; nullopt for the other items.
    [[nodiscard]] std::optional<Unit> unitOf(const MenuItem& item) const;
    [[nodiscard]] std::optional<ZoomItem> zoomOf(const MenuItem& item) const;
};

}  // namespace zentrel
