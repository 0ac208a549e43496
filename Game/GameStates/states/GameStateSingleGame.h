#pragma once
// Single missions: the mission menu and dialog, the saved games, loading, the level with its
// options and after-match screen, and unloading.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateSingleGame : public StateContainer {
public:
    explicit GameStateSingleGame(string name);
    string StateClassName() const override { return "GameStateSingleGame"; }
};

}  // namespace GameStates
