/*
 * Turns keyboard events into focus moves and presses in a menu window. Process serves menus that
 * keep a MenuKeys object, whose Enter hot key stays the same from press to release. The two static
 * methods split the work into arrows and Enter and build their hot keys anew on each call.
 */
#include "Game/gui/interface/windows/MenuKeys.h"

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

namespace Game::Ui {

MenuKeys::MenuKeys() : m_enter(Key(KEY_RETURN)) {}

GUI::InputEvent MenuKeys::Key(uint32_t code) {
    GUI::InputEvent key;
    key.code = code;
    key.kind = GUI::InputEvent::KEYBOARD;
    return key;
}

bool MenuKeys::Process(GUI::LogicWindow& window, const GUI::InputEvent& event) {
    GUI::VisualWindow* visual = window.GetVisualWindow();
    const bool released = (event.flags & GUI::InputEvent::RELEASE) != 0;
    // Compares the low 24 bits only: 0x010000C8 becomes 0xC8, which is 200, KEY_UP.
    const uint32_t code = event.code & 0xFFFFFF;
    if (code == KEY_UP || code == KEY_DOWN) {
        // The press is reported as not handled, so one keystroke moves the focus once.
        if (!released) return false;
        if (visual) {
            if (code == KEY_UP) {
                visual->FocusPrevious();
            } else {
                visual->FocusNext();
            }
        }
        return true;
    }
    // Both press and release of Enter go through the same m_enter.
    if (!m_enter.Matches(event)) return false;
    GUI::VisualComponent* focused = visual ? visual->GetFocusedComponent() : nullptr;
    return m_enter.Process(focused, event) != 0;
}

bool MenuKeys::MoveFocusOnPlainRelease(GUI::LogicWindow& window, const GUI::InputEvent& event) {
    GUI::InputEvent up = Key(KEY_UP);
    up.flags = GUI::InputEvent::RELEASE;
    GUI::InputEvent down = Key(KEY_DOWN);
    down.flags = GUI::InputEvent::RELEASE;
    // Modifiers count here, so Up with one held doesn't match.
    const bool previous = GUI::HotKey(up).MatchesWithModifiers(event);
    if (!previous && !GUI::HotKey(down).MatchesWithModifiers(event)) return false;
    if (GUI::VisualWindow* visual = window.GetVisualWindow()) {
        if (previous) {
            visual->FocusPrevious();
        } else {
            visual->FocusNext();
        }
    }
    // True even without a visual window, when no focus could move.
    return true;
}

void MenuKeys::WorkFocusedOnEnter(GUI::LogicWindow& window, const GUI::InputEvent& event) {
    GUI::HotKey enter(Key(KEY_RETURN));
    if (!enter.Matches(event)) return;
    GUI::VisualWindow* visual = window.GetVisualWindow();
    // With nothing focused, Enter does nothing.
    if (GUI::VisualComponent* focused = visual ? visual->GetFocusedComponent() : nullptr) enter.Process(focused, event);
}

}  // namespace Game::Ui
