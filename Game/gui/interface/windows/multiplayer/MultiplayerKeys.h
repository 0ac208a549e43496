#pragma once
// The keyboard of the multiplayer windows: the engine's scan codes they use, and Enter, which
// presses the control that holds the focus.
#include <cstdint>

#include "GUI/SystemLevel/Input/InputEvent.h"

namespace GUI {
class LogicWindow;
}
namespace Game::Ui {
class BasicWindow;
class ButtonHotKey;
}

namespace Game::Ui::MultiplayerKeys {

constexpr uint32_t ESCAPE = 1;
constexpr uint32_t BACKSPACE = 14;
constexpr uint32_t ENTER = 28;
constexpr uint32_t F5 = 63;
constexpr uint32_t UP = 200;
constexpr uint32_t DOWN = 208;

GUI::InputEvent Key(uint32_t code, uint32_t flags);
// True for a key-down or key-up of the code.
bool Is(const GUI::InputEvent& event, uint32_t code);
bool IsRelease(const GUI::InputEvent& event, uint32_t code);
// Enter pressed on the focused control of the window; false for another key.
bool PressFocusedOnEnter(GUI::LogicWindow& window, const GUI::InputEvent& event);
// The input of a window that knows Enter and Escape only: taken while the editor is shown or the
// base window takes it; Enter presses the focused control, Escape its button; other keys and
// other input are passed on (0).
int EnterAndEscape(BasicWindow& window, ButtonHotKey& escape, const GUI::InputEvent& event);

}  // namespace Game::Ui::MultiplayerKeys
