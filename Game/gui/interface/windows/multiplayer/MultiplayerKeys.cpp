/*
 * Recognises keys by scan code and gives simple windows one shared order for their input: the
 * editor and the base window come first, then Enter, then Escape. An answer of 2 means the event
 * is taken.
 */
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"

#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui::MultiplayerKeys {

GUI::InputEvent Key(uint32_t code, uint32_t flags) {
    GUI::InputEvent key;
    key.code = code;
    key.flags = flags;
    key.kind = GUI::InputEvent::KEYBOARD;
    return key;
}

bool Is(const GUI::InputEvent& event, uint32_t code) { return event.IsKey() && event.code == code; }

bool IsRelease(const GUI::InputEvent& event, uint32_t code) {
    return Is(event, code) && (event.flags & GUI::InputEvent::RELEASE) != 0;
}

// Enter counts as taken even when the window has no visual or nothing holds the focus, so
// EnterAndEscape never offers it to the Escape button.
bool PressFocusedOnEnter(GUI::LogicWindow& window, const GUI::InputEvent& event) {
    GUI::HotKey enter(Key(ENTER, 0));
    if (!enter.Matches(event)) return false;
    GUI::VisualWindow* visual = window.GetVisualWindow();
    if (GUI::VisualComponent* focused = visual ? visual->GetFocusedComponent() : nullptr) enter.Process(focused, event);
    return true;
}

int EnterAndEscape(BasicWindow& window, ButtonHotKey& escape, const GUI::InputEvent& event) {
    // The qualified call reaches the base directly; a virtual one could re-enter an override that
    // forwards here.
    if (guiMainPage::IsEditorShown() || window.BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    if (PressFocusedOnEnter(window, event)) return 2;
    if (escape.Process(event)) return 2;
    return 0;
}

}  // namespace Game::Ui::MultiplayerKeys
