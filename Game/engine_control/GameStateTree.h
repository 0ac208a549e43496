#pragma once
// The game-state tree the application runs: the root GameStateMain ("."), entered with evStartup
// into the engine start-up state once the application area is registered (RegisterEngineControl);
// the start-up state's first tick (evBackToMainMenu, or evEditor) leaves it. Later states hang
// their transitions here.
#include "gamestates/IStateTreeItem.h"

namespace GameStates {

// A new tree, owned by the caller.
IStateTreeItem* BuildGameStateTree();
// Set by the registration: the tree enters the start-up state on evStartup.
void EnableStartupState(bool on);

}  // namespace GameStates
