/*
 * Asks for a session's name and password and has the lobby window create the session. Open resets
 * the fields and subscribes to a periodic call that enables the OK button while a name is present.
 * CreateSession sets m_connecting, which keeps that button off until an event answers: success
 * closes the window and enters the session room, a connection message shows its text and allows
 * another try. Cancelling during the wait also sends the game states back.
 */
#include "Game/gui/interface/windows/ServerLoginWindow.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/multiplayer/ConnectionMessage.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"
#include "Game/gui/interface/windows/multiplayer/WindowCallAction.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"

namespace Game::Ui {

namespace {

using namespace MultiplayerKeys;

constexpr const char* kNameEdit = "server_name_text";
constexpr const char* kPasswordEdit = "server_pwd_text2";
constexpr const char* kCompetitive = "BUT_COMETITIVE";
constexpr const char* kOk = "BUTTON_ok";

}  // namespace

ServerLoginWindow::ServerLoginWindow() : BaseWindow(kWindowName), m_escapeKey(GUI::HotKey(Key(ESCAPE, 0)), this, "BUT_close") {
    SetHandler(EV_SESSION_LOBBY_CLIENT, true);
    SetHandler(EV_CONNECTION_MESSAGE, true);
}

ServerLoginWindow::~ServerLoginWindow() {
    // Repeats what OnClose does, so that the manager holds no pointer to a window destroyed while
    // still open.
    if (InfrequentQuantManager* quanta = InfrequentQuantManager::Instance()) quanta->Unsubscribe(this);
}

void ServerLoginWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new WindowCallAction<ServerLoginWindow, &ServerLoginWindow::CreateSession>("Server_CreateSessionAction"));
    actions.RegisterAction(new WindowCallAction<ServerLoginWindow, &ServerLoginWindow::CancelSession>("Server_CancelSessionAction"));
}

bool ServerLoginWindow::Open() {
    const bool opened = BasicWindow::Open(2, 1);
    if (opened)
        if (InfrequentQuantManager* quanta = InfrequentQuantManager::Instance()) quanta->Subscribe(this, kUpdatePeriod, true);
    // The fields, the button and m_connecting are reset on every call, whatever Open returned, so
    // nothing of an earlier attempt remains.
    GUI::AutoChangeProperty(this).SetString("wnd_server_psw", "").SetString("wnd_server_name", "").SetLocalized("wnd_text", "#uiEnterLog");
    SetChildActive(kOk, false);
    m_connecting = false;
    if (GUI::VisualWindow* window = GetVisualWindow()) window->SetFocusedComponentByName(kNameEdit);
    MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance();
    // The competitive box is offered for internet sessions alone; without a lobby window it is
    // hidden. It is unchecked in either case, so an old tick cannot carry over.
    SetChildVisible(kCompetitive, lobby && lobby->GetSessionType() == MultiplayerWindowBase::ST_INTERNET);
    SetChildChecked(kCompetitive, false);
    return opened;
}

void ServerLoginWindow::OnClose() {
    if (InfrequentQuantManager* quanta = InfrequentQuantManager::Instance()) quanta->Unsubscribe(this);
    BasicWindow::OnClose();
}

void ServerLoginWindow::CreateSession() {
    const std::string name = GetChildText(kNameEdit);
    if (name.empty()) return;
    // Set before the lobby is called, so an answer arriving during that call already finds the
    // attempt marked as running.
    m_connecting = true;
    const bool competitive = IsChildChecked(kCompetitive);
    GUI::AutoChangeProperty(this).SetLocalized("wnd_text", "#uiConnecting");
    SetChildActive(kOk, false);
    if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance())
        lobby->OnCreateSession(name, GetChildText(kPasswordEdit), competitive);
}

void ServerLoginWindow::CancelSession() {
    Close();
    if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance()) lobby->ClearSelection();
    // The back event is needed only when a connection was under way, so the flag must be tested
    // before it is cleared below.
    if (m_connecting) eEvent(GameStates::evBack.id, new BackEventData()).Send();
    m_connecting = false;
}

// Polls the edit field, since no handler here reacts to typing. A name typed during a connection
// attempt does not enable the button, which prevents a second request.
void ServerLoginWindow::OnInfrequentQuant() { SetChildActive(kOk, !GetChildText(kNameEdit).empty() && !m_connecting); }

void ServerLoginWindow::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_SESSION_LOBBY_CLIENT) {
        xConsole::eWriter(1) << "ServerLoginWindow->evSessionLobbyClient OK" << xConsole::endl;
        // A closed window ignores the event, so a session joined by another route does not enter
        // the room from here.
        if (!IsOpened()) return;
        Close();
        m_connecting = false;
        if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance()) lobby->EnterSessionRoom();
        return;
    }
    std::string text;
    // TakeConnectionMessage gets the window's state and decides whether the message is meant for
    // it; on false, text and button stay as they are.
    if (event.Id() != EV_CONNECTION_MESSAGE || !TakeConnectionMessage(event, IsOpened(), m_connecting, text)) return;
    GUI::AutoChangeProperty(this).SetString("wnd_text", text);
    m_connecting = false;
    // Enabled at once if a name is present, without waiting for the next periodic call.
    SetChildActive(kOk, !GetChildText(kNameEdit).empty());
}

int ServerLoginWindow::OnInput(const GUI::InputEvent& event) { return EnterAndEscape(*this, m_escapeKey, event); }

}  // namespace Game::Ui
