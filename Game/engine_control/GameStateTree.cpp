#include "Game/engine_control/GameStateTree.h"

#include "Game/GameStates/states/GameStateMain.h"

namespace GameStates {

namespace {

bool startupState = false;

// The root of an application run without its start-up (tests): no state, every event ignored.
class GameStateBareRoot : public StateContainer {
public:
    GameStateBareRoot() : StateContainer(".") {}
    string StateClassName() const override { return "GameStateMain"; }
};

}  // namespace

void EnableStartupState(bool on) { startupState = on; }

IStateTreeItem* BuildGameStateTree() {
    if (startupState) return new GameStateMain(".");
    return new GameStateBareRoot;
}

}  // namespace GameStates
