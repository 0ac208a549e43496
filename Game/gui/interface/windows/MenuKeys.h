#pragma once
// The keyboard of the front-end menus: Up and Down (on release, whatever the modifiers) move the
// focus to the previous and next control of the window, Enter presses the focused control and
// clicks it on release. A menu keeps one object and offers it every key event after its own
// shortcuts.
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Input/InputEvent.h"

namespace GUI {
class LogicWindow;
}

namespace Game::Ui {

class MenuKeys {
public:
    static constexpr uint32_t KEY_ESCAPE = 1;
    static constexpr uint32_t KEY_BACKSPACE = 14;
    static constexpr uint32_t KEY_RETURN = 28;
    static constexpr uint32_t KEY_UP = 200;
    static constexpr uint32_t KEY_DOWN = 208;

    MenuKeys();
    // A key event of the library (no modifiers) with that scan code.
    static GUI::InputEvent Key(uint32_t code);

    // True when the event was one of the three keys and acted.
    bool Process(GUI::LogicWindow& window, const GUI::InputEvent& event);

    // The stricter forms of the in-game and single missions' menus: Up and Down move the focus
    // only when released without modifiers (true then).
    static bool MoveFocusOnPlainRelease(GUI::LogicWindow& window, const GUI::InputEvent& event);
    // Enter works the focused control: pressing presses it, releasing clicks it.
    static void WorkFocusedOnEnter(GUI::LogicWindow& window, const GUI::InputEvent& event);

private:
    GUI::HotKey m_enter;
};

}  // namespace Game::Ui
