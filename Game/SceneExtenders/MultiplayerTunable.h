#pragma once
// Tunables that the simulation reads (a quant, a decision) must be the same on every peer: in a
// multiplayer game a change of one is refused with a console error and the value in force is put
// back. Outside a multiplayer game they change freely.
//
//     Game::RefuseChangesInMultiplayer(xSet::RegisterFloat("zqLongDay", 20.0f));
#include <string_view>

#include "engine/core/SetVariable.h"

namespace Game {

// Watches the variable (once, whatever the number of calls).
void RefuseChangesInMultiplayer(xSet::eAbstract& variable);
// Registers a float tunable (or finds it) and watches it as above.
xSet::eFloat& RegisterSimulationFloat(std::string_view name, float defaultValue);

}  // namespace Game
