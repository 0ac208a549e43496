/*
 * Turns the press and release of a key into mouse down, mouse up and click on a component. Process
 * and ProcessChild share Step, where a press sets m_pressed and the next release uses it up.
 * Neither compares the event with the stored key, so callers test it with Matches first.
 */
#include "GUI/SystemLevel/Input/HotKey.h"

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace GUI {

bool HotKey::Matches(const InputEvent& event) const {
    return (m_key.code & 0xFFFFFF) == (event.code & 0xFFFFFF) && m_key.modifiers == event.modifiers;
}

bool HotKey::MatchesWithModifiers(const InputEvent& event) const {
    // Setting the repeat bit on both sides takes it out of the comparison: flags 0x01 and 0x11
    // both become 0x11.
    return Matches(event) && (m_key.flags | InputEvent::REPEATED) == (event.flags | InputEvent::REPEATED);
}

int HotKey::Process(VisualComponent* component, const InputEvent& event) {
    if (!component) {
        m_pressed = false;
        return 0;
    }
    return Step(component, event);
}

int HotKey::Step(VisualComponent* component, const InputEvent& event) {
    if (event.flags & InputEvent::PRESS) {
        m_pressed = true;
        if (component) component->OnMouseDown(event);
        return 2;
    }
    if ((event.flags & InputEvent::RELEASE) && m_pressed) {
        m_pressed = false;
        if (component) {
            component->OnMouseUp(event);
            component->EmulateClick(event);
        }
        return 2;
    }
    // An event in between drops the press, so a later release no longer clicks.
    m_pressed = false;
    return 0;
}

int HotKey::ProcessChild(LogicWindow* window, const std::string& childName, const InputEvent& event) {
    // These returns leave m_pressed as it was, unlike Process with a null component.
    if (childName.empty() || !window || !window->IsVisualWindow()) return 0;
    BaseComponent* root = window->GetRootComponent();
    BaseComponent* child = root ? root->FindChild(childName, true) : nullptr;
    // Without such a child the key is still the window's: it is pressed and released all the same.
    return Step(child ? child->AsVisual() : nullptr, event);
}

}  // namespace GUI
