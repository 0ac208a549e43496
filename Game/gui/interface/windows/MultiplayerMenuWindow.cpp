/*
 * Turns input on the multiplayer menu into focus moves, button presses and events. The two
 * registered actions only send their event, so starting a game is left to whoever handles it.
 * OnInput lets the base window go first, then tries the arrows, the back keys and finally Enter.
 */
#include "Game/gui/interface/windows/MultiplayerMenuWindow.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"
#include "engine/core/Event.h"

namespace Game::Ui {

namespace {

using namespace MultiplayerKeys;

// An action that sends one event.
class SendEventAction : public GUI::Action {
public:
    SendEventAction(const char* name, int id) : Action(true), m_id(id) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        eEvent(m_id).Send();
    }

private:
    int m_id;
};

}  // namespace

// A hot key holds a single key, so "but_back" needs two of them.
MultiplayerMenuWindow::MultiplayerMenuWindow()
    : BaseWindow(kWindowName),
      m_backspaceKey(GUI::HotKey(Key(BACKSPACE, 0)), this, "but_back"),
      m_escapeKey(GUI::HotKey(Key(ESCAPE, 0)), this, "but_back") {}

void MultiplayerMenuWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new SendEventAction("StartLANAction", EV_LAN_GAME));
    actions.RegisterAction(new SendEventAction("StartGameSpyAction", EV_GAMESPY_GAME));
}

bool MultiplayerMenuWindow::Open() { return BasicWindow::Open(2, 0); }

int MultiplayerMenuWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    // Events other than keys return 0; every key from here on returns 2, even one without a
    // function.
    if (!event.IsKey()) return 0;
    GUI::VisualWindow* window = GetVisualWindow();
    if (IsRelease(event, UP) || IsRelease(event, DOWN)) {
        // Without a visual window the arrow does nothing but still counts as handled.
        if (window) {
            if (event.code == UP)
                window->FocusPrevious();
            else
                window->FocusNext();
        }
        return 2;
    }
    if (m_backspaceKey.Process(event) || m_escapeKey.Process(event)) return 2;
    PressFocusedOnEnter(*this, event);
    return 2;
}

}  // namespace Game::Ui
