#pragma once
// The paths finder's tunables:
//     zqCheckExactPath       the tasks that walk to a building's door ask the paths finder for an
//                            exact path there before they propose (off: they propose without);
//                            it changes what units decide, so a change is refused in a
//                            multiplayer game
//     zqShowImpassableAreas  a display switch of the developer's; nothing reads it (local)
#include "engine/core/SetVariable.h"

namespace Game::AI {

xSet::eBool& CheckExactPath();

void RegisterPathsFinderTunables();

}  // namespace Game::AI
