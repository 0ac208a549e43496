/*
 * Builds the four multiplayer containers from one pattern. Each constructor names its four leaf
 * types, Build creates them, and Connect adds the shared unloading and after-match states and the
 * one transition table. The usual path is sync, load, wait, play; a change to the table therefore
 * changes host and client, local and online alike.
 */
#include "Game/GameStates/states/MultiplayerGameContainers.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateAftermath.h"
#include "Game/GameStates/states/GameStateUnloadLevel.h"
#include "Game/GameStates/states/MultiplayerGameStates.h"

namespace GameStates {

// The template's body stands only here, so a container that calls Build needs its constructor in
// the same place. The path comes from GetName because the constructors have already moved their
// name argument away.
template <class Sync, class Load, class Wait, class Play>
void MultiplayerGameContainer::Build(MultiplayerGameContainer& container) {
    const string path = container.GetName();
    auto* sync = container.AddChild(std::make_unique<Sync>(path));
    auto* load = container.AddChild(std::make_unique<Load>(path));
    auto* wait = container.AddChild(std::make_unique<Wait>(path));
    auto* play = container.AddChild(std::make_unique<Play>(path));
    container.Connect(sync, load, wait, play);
}

// Takes the leaves as plain tree items, so the table doesn't depend on their types. They must
// already be children of this container.
void MultiplayerGameContainer::Connect(IStateTreeItem* sync, IStateTreeItem* load, IStateTreeItem* wait, IStateTreeItem* play) {
    const string path = GetName();
    auto* unload = AddChild(std::make_unique<GameStateUnloadLevel>(path));
    auto* aftermath = AddChild(std::make_unique<GameStateAftermath>(path));
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    on(nullptr, evStartMultiplayerGame, sync);
    on(sync, evDone, load);
    // During synchronisation no level has been loaded yet, so evBack can skip unload.
    on(sync, evBack, exitPoint);
    on(load, evWaitUsers, wait);
    on(load, evBack, unload);
    on(wait, evDone, play);
    on(wait, evBack, unload);
    // wait and play form a loop: evWaitUsers interrupts the game for a lagging peer, and evDone
    // from wait resumes it.
    on(play, evWaitUsers, wait);
    on(play, evBack, unload);
    on(play, evBackToMainMenu, unload);
    on(play, evQuit, unload);
    on(play, evAftermath, aftermath);
    on(aftermath, evBackToMainMenu, unload);
    // unload repeats the event that led to it, so these three rows mirror the events that enter
    // it. evQuit during play, for example, goes to unload and comes out as evQuit, which leaves
    // the container. A new event into unload needs its own row here.
    on(unload, evBack, exitPoint);
    on(unload, evBackToMainMenu, exitPoint);
    on(unload, evQuit, exitPoint);
}

// The class name is kept as a bare pointer, so it must outlive the container, as a string literal
// does.
GameStateLanClient::GameStateLanClient(string name) : MultiplayerGameContainer(std::move(name), "GameStateLanClient") {
    Build<GameStateLanSyncRandomClient, GameStateLanLoadGameClient, GameStateLanWaitClientsClient, GameStateLanGameClient>(*this);
}

GameStateLanServer::GameStateLanServer(string name) : MultiplayerGameContainer(std::move(name), "GameStateLanServer") {
    Build<GameStateLanSyncRandomServer, GameStateLanLoadGameServer, GameStateLanWaitClientsServer, GameStateLanGameServer>(*this);
}

GameStateGameSpyClient::GameStateGameSpyClient(string name) : MultiplayerGameContainer(std::move(name), "GameStateGameSpyClient") {
    Build<GameStateGameSpySyncRandomClient, GameStateGameSpyLoadGameClient, GameStateGameSpyWaitClientsClient,
          GameStateGameSpyGameClient>(*this);
}

GameStateGameSpyServer::GameStateGameSpyServer(string name) : MultiplayerGameContainer(std::move(name), "GameStateGameSpyServer") {
    Build<GameStateGameSpySyncRandomServer, GameStateGameSpyLoadGameServer, GameStateGameSpyWaitClientsServer,
          GameStateGameSpyGameServer>(*this);
}

}  // namespace GameStates
