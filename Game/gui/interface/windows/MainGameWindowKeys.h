#pragma once
// The main game window's keyboard: the key codes of its shortcuts and the objects that remember a
// press until its release (hot keys of named buttons, the F keys of the menus, the Alt hold keys).
// One set per window, made on its first key.
#include <array>
#include <cstdint>
#include <memory>

#include "GUI/SystemLevel/Input/HotKey.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/bars/ReplaceHealthBarMode.h"
#include "Game/gui/interface/windows/MainGameWindow.h"

namespace Game::Ui {

namespace GameKeys {
constexpr uint32_t KEY_ESCAPE = 1;
constexpr uint32_t KEY_1 = 2;
constexpr uint32_t KEY_2 = 3;
constexpr uint32_t KEY_3 = 4;
constexpr uint32_t KEY_4 = 5;
constexpr uint32_t KEY_Q = 16;
constexpr uint32_t KEY_E = 18;
constexpr uint32_t KEY_T = 20;
constexpr uint32_t KEY_I = 23;
constexpr uint32_t KEY_RETURN = 28;
constexpr uint32_t KEY_F = 33;
constexpr uint32_t KEY_G = 34;
constexpr uint32_t KEY_J = 36;
constexpr uint32_t KEY_L = 38;
constexpr uint32_t KEY_B = 48;
constexpr uint32_t KEY_LALT = 56;
constexpr uint32_t KEY_SPACE = 57;
constexpr uint32_t KEY_F1 = 59;
constexpr uint32_t KEY_F5 = 63;
constexpr uint32_t KEY_F9 = 67;
constexpr uint32_t KEY_F10 = 68;
constexpr uint32_t KEY_NUMPADSUB = 74;
constexpr uint32_t KEY_NUMPADADD = 78;
constexpr uint32_t KEY_F11 = 87;
constexpr uint32_t KEY_F12 = 88;
constexpr uint32_t KEY_RALT = 184;
constexpr uint32_t KEY_END = 207;
constexpr uint32_t KEY_DELETE = 211;
// The menu F keys in the order of the controls they work (1 to 12).
constexpr std::array<uint32_t, 12> MENU_KEYS = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88};
// A plain key as the window matches it: released, with the modifiers given.
GUI::InputEvent Released(uint32_t code, uint32_t modifiers = 0);
}  // namespace GameKeys

struct MainGameWindow::Keys {
    explicit Keys(MainGameWindow* window);

    ButtonHotKey ingameMenu;
    ButtonHotKey pause;
    ButtonHotKey heroInfo;
    ButtonHotKey questLog;
    std::array<ButtonHotKey, 4> flags;
    std::array<GUI::HotKey, 12> menu;
    ReplaceHealthBarMode leftAlt;
    ReplaceHealthBarMode rightAlt;
};

}  // namespace Game::Ui
