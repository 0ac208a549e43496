#pragma once
// The game-state tree the application runs: the root GameStateMain (".") with every screen and
// phase of the game, entered with evStartup into the engine start-up state once the application
// area is registered (RegisterEngineControl). Without that registration (tests of the
// application alone) the root is bare and ignores every event.
#include "gamestates/IStateTreeItem.h"

namespace GameStates {

// A new tree, owned by the caller.
IStateTreeItem* BuildGameStateTree();
// Set by the registration: the whole tree is built.
void EnableStartupState(bool on);

}  // namespace GameStates
