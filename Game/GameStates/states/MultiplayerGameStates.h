#pragma once
// The leaves of a running multiplayer game, twins for the local network (Lan) and the online
// service (GameSpy), for the host (Server) and the joining peers (Client): the random-seed
// synchronisation, the loading, the wait for the peers and the play. The library loads the mission
// and sends the events that move on.
#include "Game/GameStates/states/QuietState.h"
#include "Game/engine_control/GameStateCameraInitHelper.h"

namespace GameStates {

// A leaf that does nothing of its own, named by its class.
class MultiplayerQuietState : public QuietState {
public:
    MultiplayerQuietState(string path, const char* className) : QuietState(std::move(path)), m_className(className) {}
    string StateClassName() const override { return m_className; }

private:
    const char* m_className;
};

class GameStateLanSyncRandomServer : public MultiplayerQuietState {
public:
    explicit GameStateLanSyncRandomServer(string path) : MultiplayerQuietState(std::move(path), "GameStateLanSyncRandomServer") {}
};
class GameStateLanSyncRandomClient : public MultiplayerQuietState {
public:
    explicit GameStateLanSyncRandomClient(string path) : MultiplayerQuietState(std::move(path), "GameStateLanSyncRandomClient") {}
};
class GameStateGameSpySyncRandomServer : public MultiplayerQuietState {
public:
    explicit GameStateGameSpySyncRandomServer(string path)
        : MultiplayerQuietState(std::move(path), "GameStateGameSpySyncRandomServer") {}
};
class GameStateGameSpySyncRandomClient : public MultiplayerQuietState {
public:
    explicit GameStateGameSpySyncRandomClient(string path)
        : MultiplayerQuietState(std::move(path), "GameStateGameSpySyncRandomClient") {}
};
class GameStateGameSpyLoadGameServer : public MultiplayerQuietState {
public:
    explicit GameStateGameSpyLoadGameServer(string path) : MultiplayerQuietState(std::move(path), "GameStateGameSpyLoadGameServer") {}
};

// The local host's loading: every game window closed, the stack not remembered.
class GameStateLanLoadGameServer : public MultiplayerQuietState {
public:
    explicit GameStateLanLoadGameServer(string path) : MultiplayerQuietState(std::move(path), "GameStateLanLoadGameServer") {}
    bool OnActivate(const eEvent& event) override;
};

// A client's loading: the interface library's whole window stack closed.
class GameStateLoadGameClient : public MultiplayerQuietState {
public:
    using MultiplayerQuietState::MultiplayerQuietState;
    bool OnActivate(const eEvent& event) override;
};
class GameStateLanLoadGameClient : public GameStateLoadGameClient {
public:
    explicit GameStateLanLoadGameClient(string path) : GameStateLoadGameClient(std::move(path), "GameStateLanLoadGameClient") {}
};
class GameStateGameSpyLoadGameClient : public GameStateLoadGameClient {
public:
    explicit GameStateGameSpyLoadGameClient(string path)
        : GameStateLoadGameClient(std::move(path), "GameStateGameSpyLoadGameClient") {}
};

// The wait for every peer after loading (and during play, while one lags): the library's wait of
// its kind, which sends evDone when everybody is there.
class GameStateWaitClients : public MultiplayerQuietState {
public:
    GameStateWaitClients(string path, const char* className, void (*wait)())
        : MultiplayerQuietState(std::move(path), className), m_wait(wait) {}
    bool OnActivate(const eEvent& event) override;

private:
    void (*m_wait)();
};
class GameStateLanWaitClientsServer : public GameStateWaitClients {
public:
    explicit GameStateLanWaitClientsServer(string path);
};
class GameStateLanWaitClientsClient : public GameStateWaitClients {
public:
    explicit GameStateLanWaitClientsClient(string path);
};
class GameStateGameSpyWaitClientsServer : public GameStateWaitClients {
public:
    explicit GameStateGameSpyWaitClientsServer(string path);
};
class GameStateGameSpyWaitClientsClient : public GameStateWaitClients {
public:
    explicit GameStateGameSpyWaitClientsClient(string path);
};

// The play. Activation closes the game windows, puts the scene in game mode, shows the in-game
// interface, switches the fog on, sets the game's camera up, settles an online game's competition
// mode and announces the play (7000077); leaving resets the music, hides the interface and
// switches the fog off (the online client leaves it on). The tick (and the online service's two
// events) keep the tree subscribed while the game runs: the after-match state relies on the tick.
class GameStateMultiplayerPlay : public State, public GameStateCameraInitHelper {
public:
    static constexpr int EV_PLAY_STARTED = 7000077;

    GameStateMultiplayerPlay(string path, const char* className, bool online, bool fogStaysOn)
        : State(std::move(path)), m_className(className), m_online(online), m_fogStaysOn(fogStaysOn) {}
    string StateClassName() const override { return m_className; }

    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
    bool ReceiveEvent(const eEvent&) override { return false; }
    void Subscribe(EventSubscription& subscription) override;

private:
    const char* m_className;
    bool m_online;
    bool m_fogStaysOn;
};
class GameStateLanGameServer : public GameStateMultiplayerPlay {
public:
    explicit GameStateLanGameServer(string path) : GameStateMultiplayerPlay(std::move(path), "GameStateLanGameServer", false, false) {}
};
class GameStateLanGameClient : public GameStateMultiplayerPlay {
public:
    explicit GameStateLanGameClient(string path) : GameStateMultiplayerPlay(std::move(path), "GameStateLanGameClient", false, false) {}
};
class GameStateGameSpyGameServer : public GameStateMultiplayerPlay {
public:
    explicit GameStateGameSpyGameServer(string path)
        : GameStateMultiplayerPlay(std::move(path), "GameStateGameSpyGameServer", true, false) {}
};
class GameStateGameSpyGameClient : public GameStateMultiplayerPlay {
public:
    explicit GameStateGameSpyGameClient(string path)
        : GameStateMultiplayerPlay(std::move(path), "GameStateGameSpyGameClient", true, true) {}
};

}  // namespace GameStates
