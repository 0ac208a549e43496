/*
 * Builds the multiplayer part of the state tree: two parallel branches, local network and online,
 * that share the choice of network at the start. On each branch a host goes from the lobby through
 * creating a session to the server's room and game, while a joining player goes from the lobby
 * straight to the client's room and game. The constructor sets up the states and their
 * transitions, and Deactivate shuts the network library down.
 */
#include "Game/GameStates/states/GameStateMultiplayer.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/MultiplayerGameContainers.h"
#include "Game/GameStates/states/MultiplayerLobbyStates.h"
#include "engine/net/Multiplayer.h"

namespace GameStates {

GameStateMultiplayer::GameStateMultiplayer(string name) : StateContainer(std::move(name)) {
    const string path = GetName();
    auto* selectType = AddChild(std::make_unique<GameStateSelectMultiplayerType>(path));
    auto* lanLobby = AddChild(std::make_unique<GameStateLanLobby>(path));
    auto* onlineLobby = AddChild(std::make_unique<GameStateGameSpyLobby>(path));
    auto* statistics = AddChild(std::make_unique<GameStateGameSpyStatistics>(path));
    auto* lanCreate = AddChild(std::make_unique<GameStateLanCreateServer>(path));
    auto* onlineCreate = AddChild(std::make_unique<GameStateGameSpyCreateServer>(path));
    auto* lanRoomServer = AddChild(std::make_unique<GameStateLanSessionLobbyServer>(path));
    auto* onlineRoomServer = AddChild(std::make_unique<GameStateGameSpySessionLobbyServer>(path));
    auto* lanRoomClient = AddChild(std::make_unique<GameStateLanSessionLobbyClient>(path));
    auto* onlineRoomClient = AddChild(std::make_unique<GameStateGameSpySessionLobbyClient>(path));
    auto* lanServer = AddChild(std::make_unique<GameStateLanServer>(path));
    auto* onlineServer = AddChild(std::make_unique<GameStateGameSpyServer>(path));
    auto* lanClient = AddChild(std::make_unique<GameStateLanClient>(path));
    auto* onlineClient = AddChild(std::make_unique<GameStateGameSpyClient>(path));
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    // The only way in; each visit begins with the choice of network.
    on(nullptr, evMultiplayer, selectType);
    on(selectType, evLanGame, lanLobby);
    on(selectType, evGameSpyGame, onlineLobby);
    on(selectType, evBackToMainMenu, exitPoint);
    on(lanLobby, evNewServer, lanCreate);
    on(lanLobby, evSessionLobbyClient, lanRoomClient);
    on(lanLobby, evBack, selectType);
    on(onlineLobby, evNewServer, onlineCreate);
    on(onlineLobby, evSessionLobbyClient, onlineRoomClient);
    on(onlineLobby, evInternetStatistics, statistics);
    on(onlineLobby, evBack, selectType);
    // Both events return to the online lobby, so it does not matter which one the statistics
    // screen sends.
    on(statistics, evBackToGame, onlineLobby);
    on(statistics, evBack, onlineLobby);
    on(lanCreate, evSessionLobbyServer, lanRoomServer);
    // Backing out of creating a session leads to the choice of network, not to the lobby it was
    // opened from; the online branch does the same.
    on(lanCreate, evBack, selectType);
    on(onlineCreate, evSessionLobbyServer, onlineRoomServer);
    on(onlineCreate, evBack, selectType);
    on(lanRoomServer, evStartMultiplayerGame, lanServer);
    on(lanRoomServer, evBack, lanLobby);
    on(onlineRoomServer, evStartMultiplayerGame, onlineServer);
    on(onlineRoomServer, evBack, onlineLobby);
    on(lanRoomClient, evStartMultiplayerGame, lanClient);
    on(lanRoomClient, evBack, lanLobby);
    on(onlineRoomClient, evStartMultiplayerGame, onlineClient);
    on(onlineRoomClient, evBack, onlineLobby);
    // The four games share the same exits and differ only in the lobby that evBack returns to. The
    // other two events leave this container, and GameStateMain has rows for both: evBackToMainMenu
    // opens the main menu and evQuit leaves the tree.
    auto gameExits = [&](IStateTreeItem* game, IStateTreeItem* lobby) {
        on(game, evBack, lobby);
        on(game, evBackToMainMenu, exitPoint);
        on(game, evQuit, exitPoint);
    };
    gameExits(lanServer, lanLobby);
    gameExits(onlineServer, onlineLobby);
    gameExits(lanClient, lanLobby);
    gameExits(onlineClient, onlineLobby);
}

void GameStateMultiplayer::Deactivate() {
    // Done before the base class deactivates the container. On the way back to the main menu,
    // GameStateMainMenu::OnActivate calls Done() again.
    Game::Multiplayer::Done();
    StateContainer::Deactivate();
}

}  // namespace GameStates
