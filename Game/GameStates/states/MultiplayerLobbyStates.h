#pragma once
// The leaves of the multiplayer front end: the choice of network, the two lobbies, the online
// statistics, the creation of a session and the session rooms. They call the multiplayer library
// and open or close the front end's windows; the library, the windows and the console move the
// tree on.
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

// The multiplayer menu over the menu videos; the online service is left.
class GameStateSelectMultiplayerType : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateSelectMultiplayerType"; }
    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
};

// The local network's lobby: the library started once (with the active profile's name), any
// session left and ended, the lobby services on while the state runs.
class GameStateLanLobby : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateLanLobby"; }
    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
};

// The online lobby: entered from the menu (evGameSpyGame) it shuts a started library down and
// shows the login; entered from any other state it shows the online lobby again.
class GameStateGameSpyLobby : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateGameSpyLobby"; }
    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
};

class GameStateGameSpyStatistics : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateGameSpyStatistics"; }
    bool OnActivate(const eEvent& event) override;
};

// The wait window while a local session is made; its cancel steps back (evBack).
class GameStateLanCreateServer : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateLanCreateServer"; }
    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
};

class GameStateGameSpyCreateServer : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateGameSpyCreateServer"; }
};

// The host's session room: the session is created with the card the activating event carries,
// unchanged.
class GameStateLanSessionLobbyServer : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateLanSessionLobbyServer"; }
    bool OnActivate(const eEvent& event) override;
};

class GameStateGameSpySessionLobbyServer : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateGameSpySessionLobbyServer"; }
    bool OnActivate(const eEvent& event) override;
};

class GameStateLanSessionLobbyClient : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateLanSessionLobbyClient"; }
};

class GameStateGameSpySessionLobbyClient : public QuietState {
public:
    using QuietState::QuietState;
    string StateClassName() const override { return "GameStateGameSpySessionLobbyClient"; }
};

}  // namespace GameStates
