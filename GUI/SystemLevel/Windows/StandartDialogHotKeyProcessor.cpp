#include "GUI/SystemLevel/Windows/StandartDialogHotKeyProcessor.h"

#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

namespace GUI {
namespace {

HotKey KeyboardKey(uint32_t code, uint32_t flags) { return HotKey(InputEvent{code, flags, 0, 0, 0, InputEvent::KEYBOARD}); }

struct DialogKeys {
    // Matched on the key alone, so that its press and its release both reach it.
    HotKey escape = KeyboardKey(1, 0);
    HotKey y = KeyboardKey(21, 0);
    HotKey enter = KeyboardKey(28, 0);
    HotKey n = KeyboardKey(49, 0);
    HotKey space = KeyboardKey(57, 0);
    // Matched on their release.
    HotKey left = KeyboardKey(203, InputEvent::RELEASE);
    HotKey right = KeyboardKey(205, InputEvent::RELEASE);
};

// Shared by every processor, and so is the press each of them holds.
DialogKeys& Keys() {
    static DialogKeys keys;
    return keys;
}

}  // namespace

int StandartDialogHotKeyProcessor::ProcessHotKey(const InputEvent& event) {
    DialogKeys& keys = Keys();
    VisualWindow* window = m_dialog ? m_dialog->GetVisualWindow() : nullptr;
    if (keys.right.MatchesWithModifiers(event)) {
        if (window) window->FocusNext();
        return 2;
    }
    if (keys.left.MatchesWithModifiers(event) && window) window->FocusPrevious();

    const bool question = IsSystemMessageQuestion();
    const char* accept = question ? "but_yes" : "but_ok";
    const char* cancel = question ? "but_not" : "but_ok";
    if (keys.y.Matches(event)) return keys.y.ProcessChild(m_dialog, accept, event);
    if (keys.escape.Matches(event)) return keys.escape.ProcessChild(m_dialog, cancel, event);
    if (keys.n.Matches(event)) return keys.n.ProcessChild(m_dialog, cancel, event);
    // Enter presses through the Space key's record: the two share one press.
    if (keys.space.Matches(event) || keys.enter.Matches(event))
        return keys.space.Process(window ? window->GetFocusedComponent() : nullptr, event);
    return 0;
}

}  // namespace GUI
