#pragma once
// What a key pressed on the ruler does: move it, lengthen or shorten it, copy
// the readout, measure between edges, close it, open its menu or its help. The window carries it out.

#include <cstdint>

#include "core/geometry.h"

namespace zentrel {

// The keys the ruler answers; every other key is Other.
enum class Key { Other, Left, Right, Up, Down, C, E, Q, Menu, F10, F1 };

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;   // Alt and the logo key belong to the desktop
    bool meta = false;
    bool operator==(const KeyModifiers&) const = default;
};

enum class KeyCommand {
    None,         // not ours: the key goes on as if the ruler had no keys
    Move,         // by (dx, dy) screen pixels
    Resize,       // the far end moves by dx (horizontal ruler) or dy (vertical)
    CopyReadout,  // the readout's text to the clipboard and the primary selection
    Close,        // as "Quitter"
    ToggleEdges,  // as "Mesurer entre les bords"
    OpenMenu,     // as the menu button: at its point (2, 2)
    Help,         // the ruler's help topic
};

struct KeyAction {
    KeyCommand command = KeyCommand::None;
    int32_t dx = 0;  // pixels
    int32_t dy = 0;
    bool operator==(const KeyAction&) const = default;
};

// Pixels an arrow key moves or resizes by, alone and with Shift.
inline constexpr int32_t kKeyStepPx = 1;
inline constexpr int32_t kKeyFastStepPx = 10;

// Arrows move by 1 pixel, 10 with Shift; Ctrl+arrows along the ruler's length
// lengthen (right, down) or shorten it by as much, and Ctrl+arrows across it do
// nothing. Ctrl+C copies, Ctrl+E turns the edge measuring on or off, Ctrl+Q closes, the menu key and Shift+F10 open the
// menu, F1 opens the help whatever the modifiers. Keys held with Alt or the logo
// key, and every other combination, are None. orientationFlag: 0 horizontal,
// anything else vertical.
[[nodiscard]] KeyAction keyAction(Key key, KeyModifiers modifiers, int32_t orientationFlag);

// The window's bounds once a Move or a Resize is carried out; any other command
// leaves them as they are. A move keeps the size; a resize keeps the top-left
// corner and never leaves the resized side shorter than `minimum`: lengthening a
// ruler that a settings file made shorter brings it to the minimum at once, as
// the grip does, and shortening it leaves it as it is. Positions and lengths stay
// within the window system's range (kMinWindowCoord to kMaxWindowCoord).
[[nodiscard]] Rect boundsAfterKey(const Rect& window, const KeyAction& action, Size minimum);

}  // namespace zentrel
