#pragma once
// The multiplayer branch of the tree, entered from the main menu by evMultiplayer: the choice of
// network, the lobbies of the local network and the online service, the online statistics, the
// creation of a session, the session rooms and the four game containers. Every way out of it ends
// the multiplayer library (Game::Multiplayer::Done).
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateMultiplayer : public StateContainer {
public:
    explicit GameStateMultiplayer(string name);
    string StateClassName() const override { return "GameStateMultiplayer"; }

    void Deactivate() override;
};

}  // namespace GameStates
