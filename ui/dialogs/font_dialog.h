#pragma once
// The font dialog of the scale: face, style, size and effects, and the colour
// that the numbers and ticks are drawn in.

#include "core/canvas.h"

class QWidget;

namespace zentrel {

// Shows the dialog modally, initialised from `font`. True, with `font`
// replaced by the choice, when the user confirms; false, `font` untouched,
// when the user cancels.
[[nodiscard]] bool chooseFont(FontSpec& font, QWidget* owner);

}  // namespace zentrel
