/*
 * Carries one join attempt from the lobby's selected session to the session room, or to an error
 * text. Open either asks for a password, after which JoinSession continues, or joins at once; both
 * ways end in StartWaiting, which notes the time and subscribes to the periodic update. From then
 * on m_connecting is the shared state: the update checks the time limit while it is set, and the
 * event handler clears it on success or on a message it accepts. The lobby window does the joining
 * itself, so this window only passes the password on.
 */
#include "Game/gui/interface/windows/ClientLoginWindow.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/DisconnectEventData.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/multiplayer/ChatLine.h"
#include "Game/gui/interface/windows/multiplayer/ConnectionMessage.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"
#include "Game/gui/interface/windows/multiplayer/WindowCallAction.h"
#include "engine/core/Event.h"
#include "engine/core/HRTime.h"

namespace Game::Ui {

namespace {

using namespace MultiplayerKeys;

constexpr const char* kPasswordEdit = "server_pwd_text2";
constexpr const char* kOk = "BUTTON_ok";

}  // namespace

ClientLoginWindow::ClientLoginWindow() : BaseWindow(kWindowName), m_escapeKey(GUI::HotKey(Key(ESCAPE, 0)), this, "but_close") {
    SetHandler(EV_SESSION_LOBBY_CLIENT, true);
    SetHandler(EV_CONNECTION_MESSAGE, true);
}

// The update manager was given this object's pointer, so the subscription is also ended here, for
// a window destroyed without having been closed. The manager itself may already be gone by then.
ClientLoginWindow::~ClientLoginWindow() {
    if (InfrequentQuantManager* quanta = InfrequentQuantManager::Instance()) quanta->Unsubscribe(this);
}

void ClientLoginWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new WindowCallAction<ClientLoginWindow, &ClientLoginWindow::JoinSession>("Client_JoinSessionAction"));
    actions.RegisterAction(new WindowCallAction<ClientLoginWindow, &ClientLoginWindow::CancelSession>("Client_CancelSessionAction"));
}

void ClientLoginWindow::StartWaiting() {
    // The start time is taken anew for every attempt, so a second try after a failure gets the
    // full waiting time again.
    m_connectStart = eHRTimeImpl::RealCurrent();
    if (InfrequentQuantManager* quanta = InfrequentQuantManager::Instance()) quanta->Subscribe(this, kUpdatePeriod, true);
}

void ClientLoginWindow::Open(const Game::Multiplayer::FoundSession* session) {
    if (!session) return;
    BasicWindow::Open(1, 1);
    const bool password = (session->status & Game::Multiplayer::SESSION_PASSWORD) != 0;
    // While a password is being asked for, no join is under way: the time limit does not run, and
    // cancelling sends no back event.
    m_connecting = !password;
    {
        GUI::AutoChangeProperty batch(this);
        batch.SetString("wnd_server_name", StripChatMarkup(session->card.name)).SetString("wnd_server_psw", "");
        batch.SetBool("server_psw_visible", password).SetBool("button_ok_visible", password);
        batch.SetLocalized("wnd_text", password ? "#uiEnterPwd" : "#uiConnecting");
    }
    if (password) {
        SetChildActive(kOk, true);
        // The focus goes to the password field so that the player can type at once; the join then
        // waits for JoinSession, hence the return before the lobby is called.
        if (GUI::VisualWindow* window = GetVisualWindow()) window->SetFocusedComponentByName(kPasswordEdit);
        return;
    }
    if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance()) lobby->JoinSelectedSession("");
    StartWaiting();
}

void ClientLoginWindow::JoinSession() {
    m_connecting = true;
    if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance()) lobby->JoinSelectedSession(GetChildText(kPasswordEdit));
    GUI::AutoChangeProperty(this).SetLocalized("wnd_text", "#uiConnecting");
    // OK stays inactive while the attempt runs, so the button cannot start a second join on top of
    // it; HandleEvent makes it active again when a connection message ends the attempt.
    SetChildActive(kOk, false);
    StartWaiting();
}

void ClientLoginWindow::CancelSession() {
    Close();
    if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance()) lobby->ClearSelection();
    // OnClose leaves m_connecting as it is, so after Close it still tells whether a join was under
    // way. Only then is the back event sent; cancelling at the password question just closes the
    // window and clears the lobby's selection.
    if (m_connecting) eEvent(GameStates::evBack.id, new BackEventData()).Send();
    m_connecting = false;
}

void ClientLoginWindow::OnClose() {
    if (InfrequentQuantManager* quanta = InfrequentQuantManager::Instance()) quanta->Unsubscribe(this);
    BasicWindow::OnClose();
}

void ClientLoginWindow::OnInfrequentQuant() {
    if (!IsOpened() || !m_connecting) return;
    const double waited = eHRTimeImpl::ToSecond(eHRTimeImpl::Difference(eHRTimeImpl::RealCurrent(), m_connectStart));
    // With one update a second, the limit is noticed at the first update after more than 30
    // seconds, so up to about a second late. The failure is sent as an ordinary connection message
    // and so takes the same path through HandleEvent as a real one; clearing m_connecting there
    // keeps later updates from sending it again.
    if (waited > kGiveUpSeconds) eEvent(EV_CONNECTION_MESSAGE, new DisconnectEventData("#uiServerDisconnect")).Send();
}

void ClientLoginWindow::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_SESSION_LOBBY_CLIENT) {
        // A session entered while this window is closed is not its concern, so the lobby is not
        // told to open the room.
        if (!IsOpened()) return;
        Close();
        m_connecting = false;
        if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance()) lobby->EnterSessionRoom();
        return;
    }
    std::string text;
    if (event.Id() != EV_CONNECTION_MESSAGE || !TakeConnectionMessage(event, IsOpened(), m_connecting, text)) return;
    GUI::AutoChangeProperty(this).SetString("wnd_text", text);
    m_connecting = false;
    SetChildActive(kOk, true);
}

int ClientLoginWindow::OnInput(const GUI::InputEvent& event) { return EnterAndEscape(*this, m_escapeKey, event); }

}  // namespace Game::Ui
