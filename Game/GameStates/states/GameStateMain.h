#pragma once
// The root of the game-state tree, stored as ".": start-up, the main menu and the screens it
// opens (options, credits, profiles), single missions, the campaign, the editor and multiplayer.
// The application hands it to the state manager and sends evStartup.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateMain : public StateContainer {
public:
    explicit GameStateMain(string name = ".");
    string StateClassName() const override { return "GameStateMain"; }
};

}  // namespace GameStates
