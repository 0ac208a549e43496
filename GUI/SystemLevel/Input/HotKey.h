#pragma once
// A key that presses and clicks a component from the keyboard: the key's event to match and
// whether its press is being held. A release completes the click only after a press.
//
//   static GUI::HotKey enter(GUI::InputEvent{28, 0, 0, 0, 0, GUI::InputEvent::KEYBOARD});
//   if (enter.Matches(event)) return enter.Process(okButton, event);
#include <string>

#include "GUI/SystemLevel/Input/InputEvent.h"

namespace GUI {

class LogicWindow;
class VisualComponent;

class HotKey {
public:
    HotKey() = default;
    explicit HotKey(const InputEvent& key) : m_key(key) {}

    const InputEvent& GetKey() const { return m_key; }
    bool IsPressed() const { return m_pressed; }

    // The low 24 bits of the codes and the modifiers are equal.
    bool Matches(const InputEvent& event) const;
    // Also the flags, apart from the window's repeat mark 0x10.
    bool MatchesWithModifiers(const InputEvent& event) const;

    // A press presses the component (its OnMouseDown); the release after it releases and clicks
    // it (OnMouseUp, EmulateClick); 2 for both. Anything else, or no component, forgets the press
    // and gives 0.
    int Process(VisualComponent* component, const InputEvent& event);
    // The same on the component of that name anywhere below the window's root, when the name is
    // not empty and the window has a visual window (else 0); the press and the release after it
    // give 2 even without such a component.
    int ProcessChild(LogicWindow* window, const std::string& childName, const InputEvent& event);

private:
    // Press and release with a component that may be missing.
    int Step(VisualComponent* component, const InputEvent& event);

    InputEvent m_key;
    bool m_pressed = false;
};

}  // namespace GUI
