#pragma once
// The ruler window as designed: its client size, its hint, and its thirteen
// components in stacking order (bottom first), with their design bounds in
// window pixels, visibility, hint and picture.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/geometry.h"

namespace zentrel {

inline constexpr Size kDesignClientSize{477, 263};
inline constexpr std::string_view kWindowHint = "Cliquez droit pour le menu des options...";
inline constexpr int kReadoutFontPixels = 9;   // "Arial" of the readout, character height
inline constexpr int kReadoutIntervalMs = 400;  // TimrCoords

enum class Component : std::size_t {
    ImagVertHead, ImagHead, LablPos, SpBnHorzVert, SpBnSize, PnBxTicks, ImagCalculator,
    Animated1, ImagBack, ImagVertBack, ImagMenu, ImagExit, Animated2,
};

struct ComponentDesign {
    std::string_view name;
    Rect bounds;
    bool visible = true;
    std::string_view hint;     // the tooltip, and a button's accessible name; empty: none
    std::string_view picture;  // a file of resources/pictures; empty: none
};

inline constexpr std::array<ComponentDesign, 13> kComponentDesigns{{
    {"ImagVertHead", {2, 2, 29, 225}, false, "", "vert_head.png"},
    {"ImagHead", {2, 2, 256, 20}, true, "", "head.png"},
    {"LablPos", {90, 7, 64, 13}, true, kWindowHint, ""},  // shows the window's hint
    {"SpBnHorzVert", {5, 4, 14, 15}, true, "Rotation", "rotate.png"},
    {"SpBnSize", {459, 2, 15, 15}, true, "Taille", "grip.png"},
    {"PnBxTicks", {0, 236, 477, 27}, true, "", ""},
    {"ImagCalculator", {20, 4, 15, 15}, true, "Calculatrice", "calculator.png"},
    {"Animated1", {141, 6, 112, 12}, false, "Double-cliquez ici pour visiter notre site", "banner_h.png"},
    {"ImagBack", {296, 0, 23, 51}, false, "", "back.png"},
    {"ImagVertBack", {352, 0, 51, 25}, false, "", "vert_back.png"},
    {"ImagMenu", {35, 4, 15, 15}, true, "Menu...", "menu.png"},
    {"ImagExit", {50, 4, 15, 15}, true, "Quitter", "exit.png"},
    {"Animated2", {5, 110, 12, 112}, false, "Double cliquez ici pour visiter notre site", "banner_v.png"},
}};

[[nodiscard]] constexpr const ComponentDesign& designOf(Component component) {
    return kComponentDesigns[static_cast<std::size_t>(component)];
}

}  // namespace zentrel
