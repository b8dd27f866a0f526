#pragma once
// Shows a popup-menu model as a real menu: captions, separators, radio bullets
// on checked radio items, hidden items left out. Choosing an item runs its click.

#include <QPoint>
#include <functional>

#include "core/menu/popup_menu.h"

class QMenu;
class QWidget;

namespace zentrel {

// Builds the menu afresh from the model's state; the caller owns the result.
[[nodiscard]] QMenu* buildMenu(PopupMenu& model, QWidget* parent);

// Opens the menu with its top-left corner at a screen point and returns at
// once; onHelp runs with the menu's help context when F1 is pressed in it.
void popupMenu(PopupMenu& model, QWidget* parent, QPoint screenPoint, std::function<void(int)> onHelp);

}  // namespace zentrel
