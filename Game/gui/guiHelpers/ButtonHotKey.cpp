/*
 * Turns key events into button presses and clicks, or into the start and end of a hold.
 * ButtonHotKey keeps its own pressed flag, while ButtonHoldMode works on a bool it is given a
 * pointer to. In both, another key's event answers 0 and ends the pressed state.
 */
#include "Game/gui/guiHelpers/ButtonHotKey.h"

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace Game::Ui {
namespace {

// Losing the keyboard or the game pad to another key ends what this key started.
bool IsKeyKind(const GUI::InputEvent& event) {
    return event.kind == GUI::InputEvent::KEYBOARD || event.kind == GUI::InputEvent::GAMEPAD_KEY;
}

}  // namespace

// Looked up by name at each use, so no control pointer is kept between events.
GUI::VisualComponent* ButtonHotKey::FindControl() const {
    GUI::BaseComponent* root = m_window ? m_window->GetRootComponent() : nullptr;
    GUI::BaseComponent* control = root ? root->FindChild(m_controlName, true) : nullptr;
    return control ? control->AsVisual() : nullptr;
}

int ButtonHotKey::Process(const GUI::InputEvent& event) {
    if (!m_hotKey.Matches(event)) {
        if (IsKeyKind(event)) m_pressed = false;
        return 0;
    }
    if (event.flags & GUI::InputEvent::PRESS) {
        m_pressed = true;
        if (GUI::VisualComponent* control = FindControl()) return control->OnMouseDown(event);
    } else if ((event.flags & GUI::InputEvent::RELEASE) && m_pressed) {
        // A release counts only after a press of this key, and the flag is cleared before the
        // button's handlers run.
        m_pressed = false;
        if (GUI::VisualComponent* control = FindControl()) {
            control->OnMouseUp(event);
            control->EmulateClick(event);
        }
    }
    return 2;
}

int ButtonHoldMode::Process(const GUI::InputEvent& event) {
    if (!m_held) return 0;
    if (!m_hotKey.Matches(event)) {
        if (IsKeyKind(event) && *m_held) {
            *m_held = false;
            // The result is dropped: the event is another key's, so the answer stays 0.
            OnRelease(event);
        }
        return 0;
    }
    if ((event.flags & GUI::InputEvent::PRESS) && !*m_held) {
        *m_held = true;
        // The flag is already set here, so repeated press events do not call OnPress again.
        return OnPress(event);
    }
    if ((event.flags & GUI::InputEvent::RELEASE) && *m_held) {
        *m_held = false;
        return OnRelease(event);
    }
    return 2;
}

}  // namespace Game::Ui
