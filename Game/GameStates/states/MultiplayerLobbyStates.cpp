/*
 * Runs the multiplayer screens by turning state changes into calls to the multiplayer library and
 * to the front end's windows. The type menu leaves the online service, a lobby first gets rid of
 * the previous session, and a session room creates a new one from the card in its activating
 * event. The states keep no data of their own here: what they share is the library's global state,
 * so the order of the MP calls in each OnActivate matters. Windows are fetched through pointers
 * that may be null, and a missing window does not stop a state from activating.
 */
#include "Game/GameStates/states/MultiplayerLobbyStates.h"

#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "Game/GameStates/InitLanMultiplayer.h"
#include "Game/GameStates/SendStateEvents.h"
#include "Game/GameStates/SessionCardEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/GameStateMainMenu.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"
#include "Game/gui/interface/windows/LoginInternetWindow.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/MultiplayerMenuWindow.h"
#include "Game/gui/interface/windows/MultiplayerWindowBase.h"
#include "Game/gui/interface/windows/SysWaitWindow.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"

namespace GameStates {

namespace {

namespace MP = Game::Multiplayer;
using Game::Ui::MultiplayerWindowBase;

// Shared by both lobbies: the type tells local from online play, and the lobby opens in join mode
// for either. The window manager is checked before Instance() is asked for the window, so without
// a manager the call does nothing.
void OpenLobby(int type) {
    if (!GUI::LogicWindowManager::IsInitialize()) return;
    if (Game::Ui::MultiplayerLobbyWindow* lobby = Game::Ui::MultiplayerLobbyWindow::Instance())
        lobby->Open(type, MultiplayerWindowBase::SM_JOIN);
}

// Gives an empty name when there is no profile manager; the LAN start-up then receives that empty
// name instead of failing here.
std::string ActiveProfileName() {
    const Game::ProfileManager* profiles = Game::Application::Instance().GetProfileManager();
    return profiles ? profiles->ActiveProfileName() : std::string();
}

// Null when the event carries no session card. The card is reached through the event's data and
// not copied, so use the pointer while handling the event and do not store it.
const MP::GameSessionCard* CardOf(const eEvent& event) {
    const auto* data = event.DataAs<Game::SessionCardEventData>();
    return data ? &data->Card() : nullptr;
}

}  // namespace

bool GameStateSelectMultiplayerType::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    GameStateMainMenu::StartMenuVideos();
    // The other windows are closed before the menu opens; in the opposite order the sweep could
    // take the menu with it.
    Game::Ui::CloseAllWindows(true);
    if (Game::Ui::MultiplayerMenuWindow* menu = Game::Ui::MultiplayerMenuWindow::Existing()) menu->Open();
    MP::DeinitGameSpy();
    return true;
}

void GameStateSelectMultiplayerType::OnDeactivate() {
    if (Game::Ui::MultiplayerMenuWindow* menu = Game::Ui::MultiplayerMenuWindow::Existing()) menu->Close();
    State::OnDeactivate();
}

bool GameStateLanLobby::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    GameStateMainMenu::StartMenuVideos();
    // Coming back from a session room finds the library already started, so only the session is
    // cleared. The start has to come first, because the session and lobby calls below work on the
    // library.
    if (!MP::Initialized()) InitLanMultiplayer(ActiveProfileName());
    MP::LeaveSession();
    MP::DestroySession();
    MP::DeinitGameSpy();
    MP::LanActivateLobbyServices(true);
    OpenLobby(MultiplayerWindowBase::ST_LAN);
    return true;
}

// Balances the activation in OnActivate, so the LAN lobby services do not keep running in the next
// state. The lobby window is not closed here.
void GameStateLanLobby::OnDeactivate() {
    MP::LanActivateLobbyServices(false);
    State::OnDeactivate();
}

bool GameStateGameSpyLobby::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    GameStateMainMenu::StartMenuVideos();
    MP::LeaveSession();
    MP::DestroySession();
    // The session is already left and destroyed at this point, so Done() does not shut the library
    // down with a session still open.
    if (event.Id() == evGameSpyGame.id) {
        if (MP::Initialized()) MP::Done();
        if (Game::Ui::LoginInternetWindow* login = Game::Ui::LoginInternetWindow::Existing()) login->Open();
    } else {
        OpenLobby(MultiplayerWindowBase::ST_INTERNET);
    }
    return true;
}

void GameStateGameSpyLobby::OnDeactivate() {
    MP::GameSpyActivateLobbyServices(false);
    State::OnDeactivate();
}

bool GameStateGameSpyStatistics::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    if (Game::Ui::InternetStatisticsWindow* statistics = Game::Ui::InternetStatisticsWindow::Existing()) statistics->Open();
    return true;
}

bool GameStateLanCreateServer::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // This state only shows the wait; the session itself is created by
    // GameStateLanSessionLobbyServer. SendBackEvent is handed over as the window's callback.
    Game::Ui::SysWaitWindow::ShowWait("#uiWait", &SendBackEvent);
    return true;
}

void GameStateLanCreateServer::OnDeactivate() {
    if (Game::Ui::SysWaitWindow* wait = Game::Ui::SysWaitWindow::Existing()) wait->Close();
    State::OnDeactivate();
}

bool GameStateLanSessionLobbyServer::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // An event without a card creates no session, yet the state still activates and reports
    // success.
    if (const MP::GameSessionCard* card = CardOf(event)) MP::LanCreateSession(*card);
    return true;
}

bool GameStateGameSpySessionLobbyServer::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    if (const MP::GameSessionCard* card = CardOf(event)) MP::GameSpyCreateSession(*card);
    return true;
}

}  // namespace GameStates
