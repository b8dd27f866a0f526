#include "core/ruler/keyboard.h"

#include <algorithm>
#include <optional>

#include "core/ruler/layout.h"

namespace zentrel {
namespace {

struct Direction {
    int32_t x = 0;
    int32_t y = 0;
};

std::optional<Direction> arrow(Key key) {
    switch (key) {
    case Key::Left: return Direction{-1, 0};
    case Key::Right: return Direction{1, 0};
    case Key::Up: return Direction{0, -1};
    case Key::Down: return Direction{0, 1};
    default: return std::nullopt;
    }
}

KeyAction arrowAction(Direction d, KeyModifiers m, int32_t orientationFlag) {
    const int32_t step = m.shift ? kKeyFastStepPx : kKeyStepPx;
    if (!m.control) return {KeyCommand::Move, d.x * step, d.y * step};
    // Across the ruler there is nothing to lengthen.
    const bool alongTheRuler = isHorizontal(orientationFlag) ? d.x != 0 : d.y != 0;
    if (!alongTheRuler) return {};
    return {KeyCommand::Resize, d.x * step, d.y * step};
}

int32_t coordinate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, kMinWindowCoord, kMaxWindowCoord));
}

int32_t resizedLength(int32_t length, int32_t delta, int32_t minimum) {
    const int64_t wanted = int64_t{length} + delta;
    if (delta < 0) return coordinate(std::max(wanted, int64_t{std::min(length, minimum)}));
    if (delta > 0) return coordinate(std::max(wanted, int64_t{minimum}));
    return length;
}

}  // namespace

KeyAction keyAction(Key key, KeyModifiers m, int32_t orientationFlag) {
    if (key == Key::F1) return {KeyCommand::Help};
    if (m.alt || m.meta) return {};
    if (const auto d = arrow(key)) return arrowAction(*d, m, orientationFlag);
    const bool controlOnly = m.control && !m.shift;
    switch (key) {
    case Key::C: return controlOnly ? KeyAction{KeyCommand::CopyReadout} : KeyAction{};
    case Key::E: return controlOnly ? KeyAction{KeyCommand::ToggleEdges} : KeyAction{};
    case Key::Q: return controlOnly ? KeyAction{KeyCommand::Close} : KeyAction{};
    case Key::Menu: return m.control ? KeyAction{} : KeyAction{KeyCommand::OpenMenu};
    case Key::F10: return m.shift && !m.control ? KeyAction{KeyCommand::OpenMenu} : KeyAction{};
    default: return {};
    }
}

Rect boundsAfterKey(const Rect& window, const KeyAction& action, Size minimum) {
    switch (action.command) {
    case KeyCommand::Move:
        return {coordinate(int64_t{window.left} + action.dx), coordinate(int64_t{window.top} + action.dy), window.width,
                window.height};
    case KeyCommand::Resize:
        return {window.left, window.top, resizedLength(window.width, action.dx, minimum.width),
                resizedLength(window.height, action.dy, minimum.height)};
    default: return window;
    }
}

}  // namespace zentrel
