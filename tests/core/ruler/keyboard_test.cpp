#include "core/ruler/keyboard.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zentrel {

void PrintTo(const KeyAction& a, std::ostream* os) {
    *os << "command " << static_cast<int>(a.command) << " (" << a.dx << "," << a.dy << ")";
}
void PrintTo(const Rect& r, std::ostream* os);  // beside the layout's tests

namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.control = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .control = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kMeta{.meta = true};

constexpr int32_t kHorizontal = 0;
constexpr int32_t kVertical = 1;

TEST(KeyAction, EachKeyDoesWhatTheRulerPromises) {
    struct Case {
        const char* name;
        Key key;
        KeyModifiers modifiers;
        int32_t orientation;
        KeyAction want;
    };
    using C = KeyCommand;
    const Case cases[] = {
        {"left moves by one pixel", Key::Left, kNone, kHorizontal, {C::Move, -1, 0}},
        {"right moves by one pixel", Key::Right, kNone, kHorizontal, {C::Move, 1, 0}},
        {"up moves by one pixel", Key::Up, kNone, kHorizontal, {C::Move, 0, -1}},
        {"down moves by one pixel", Key::Down, kNone, kVertical, {C::Move, 0, 1}},
        {"shift+left moves by ten", Key::Left, kShift, kVertical, {C::Move, -10, 0}},
        {"shift+down moves by ten", Key::Down, kShift, kHorizontal, {C::Move, 0, 10}},
        {"ctrl+right lengthens a horizontal ruler", Key::Right, kCtrl, kHorizontal, {C::Resize, 1, 0}},
        {"ctrl+left shortens it", Key::Left, kCtrl, kHorizontal, {C::Resize, -1, 0}},
        {"ctrl+shift+right lengthens it by ten", Key::Right, kCtrlShift, kHorizontal, {C::Resize, 10, 0}},
        {"ctrl+up across a horizontal ruler does nothing", Key::Up, kCtrl, kHorizontal, {}},
        {"ctrl+down lengthens a vertical ruler", Key::Down, kCtrl, kVertical, {C::Resize, 0, 1}},
        {"ctrl+shift+up shortens it by ten", Key::Up, kCtrlShift, kVertical, {C::Resize, 0, -10}},
        {"ctrl+right across a vertical ruler does nothing", Key::Right, kCtrl, kVertical, {}},
        {"any flag but 0 lies vertical", Key::Down, kCtrl, 2, {C::Resize, 0, 1}},
        {"alt+arrow belongs to the desktop", Key::Left, kAlt, kHorizontal, {}},
        {"logo+arrow belongs to the desktop", Key::Right, kMeta, kHorizontal, {}},
        {"ctrl+c copies", Key::C, kCtrl, kHorizontal, {C::CopyReadout}},
        {"c alone is nothing", Key::C, kNone, kHorizontal, {}},
        {"ctrl+shift+c is nothing", Key::C, kCtrlShift, kHorizontal, {}},
        {"ctrl+alt+c is nothing", Key::C, {.control = true, .alt = true}, kHorizontal, {}},
        {"ctrl+q closes", Key::Q, kCtrl, kVertical, {C::Close}},
        {"q alone is nothing", Key::Q, kNone, kHorizontal, {}},
        {"ctrl+e measures between edges", Key::E, kCtrl, kHorizontal, {C::ToggleEdges}},
        {"ctrl+shift+e is nothing", Key::E, kCtrlShift, kVertical, {}},
        {"the menu key opens the menu", Key::Menu, kNone, kHorizontal, {C::OpenMenu}},
        {"shift+menu opens it too", Key::Menu, kShift, kHorizontal, {C::OpenMenu}},
        {"ctrl+menu is nothing", Key::Menu, kCtrl, kHorizontal, {}},
        {"shift+f10 opens the menu", Key::F10, kShift, kVertical, {C::OpenMenu}},
        {"f10 alone is nothing", Key::F10, kNone, kHorizontal, {}},
        {"ctrl+shift+f10 is nothing", Key::F10, kCtrlShift, kHorizontal, {}},
        {"f1 opens the help", Key::F1, kNone, kHorizontal, {C::Help}},
        {"f1 opens the help whatever is held", Key::F1, {.control = true, .alt = true}, kHorizontal, {C::Help}},
        {"other keys are not ours", Key::Other, kCtrl, kHorizontal, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyAction(c.key, c.modifiers, c.orientation), c.want);
    }
}

TEST(BoundsAfterKey, MovesKeepTheSizeAndResizesKeepTheCorner) {
    struct Case {
        const char* name;
        Rect window;
        KeyAction action;
        Size minimum;
        Rect want;
    };
    using C = KeyCommand;
    constexpr Size kLying{300, 51};
    constexpr Size kStanding{51, 300};
    const Case cases[] = {
        {"a move shifts both edges", {100, 200, 477, 51}, {C::Move, -10, 0}, kLying, {90, 200, 477, 51}},
        {"a move may leave the screen", {0, 0, 477, 51}, {C::Move, 0, -1}, kLying, {0, -1, 477, 51}},
        {"a move stops at the window system's range", {32760, -32766, 477, 51}, {C::Move, 10, -10}, kLying,
         {32767, -32768, 477, 51}},
        {"lengthening moves the right end only", {100, 200, 477, 51}, {C::Resize, 10, 0}, kLying, {100, 200, 487, 51}},
        {"shortening moves it back", {100, 200, 477, 51}, {C::Resize, -1, 0}, kLying, {100, 200, 476, 51}},
        {"shortening stops at the minimum", {100, 200, 305, 51}, {C::Resize, -10, 0}, kLying, {100, 200, 300, 51}},
        {"at the minimum it stays", {100, 200, 300, 51}, {C::Resize, -1, 0}, kLying, {100, 200, 300, 51}},
        {"a vertical ruler grows downwards", {5, 6, 51, 477}, {C::Resize, 0, 10}, kStanding, {5, 6, 51, 487}},
        {"and stops at its minimum", {5, 6, 51, 301}, {C::Resize, 0, -10}, kStanding, {5, 6, 51, 300}},
        {"a ruler below the minimum is not lengthened by shortening", {0, 0, 200, 30}, {C::Resize, -1, 0}, kLying,
         {0, 0, 200, 30}},
        {"lengthening it brings it to the minimum, as the grip does", {0, 0, 200, 30}, {C::Resize, 1, 0}, kLying,
         {0, 0, 300, 30}},
        {"the length stays within the window system's range", {0, 0, 32765, 51}, {C::Resize, 10, 0}, kLying,
         {0, 0, 32767, 51}},
        {"other commands leave the bounds", {1, 2, 3, 4}, {C::CopyReadout}, kLying, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boundsAfterKey(c.window, c.action, c.minimum), c.want);
    }
}

}  // namespace
}  // namespace zentrel
