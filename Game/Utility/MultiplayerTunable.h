#pragma once
// Every registered tunable is in one of two classes, given once by the registration function of
// the area that owns it:
//   simulation - read by a quant, a user action's Execute or a unit's decision, so it must be the
//                same on every peer: in a multiplayer game a change is refused with a console
//                error and the value in force is put back; outside one it changes freely;
//   local      - display, sound, camera, interface, debug output and the player's own records:
//                free everywhere.
// A tunable left in neither class is a registration that forgot to say which it is
// (UnclassifiedTunables lists them; a test walks the host's registration with it).
//
//     Game::SimulationTunable(xSet::RegisterFloat("zqLongDay", 20.0f));
//     Game::LocalTunable(xSet::RegisterBool("zqShowInfo_OrderFlags", false));
#include <string_view>
#include <vector>

#include "engine/core/SetVariable.h"

namespace Game {

enum class TunableClass { NONE, SIMULATION, LOCAL };

// Classes the variable as simulation and watches it (once, whatever the number of calls). A
// variable already classed local is a programming error: std::logic_error.
void RefuseChangesInMultiplayer(xSet::eAbstract& variable);
// Classes the variable as local (std::logic_error when it is classed simulation).
void ClassifyLocal(xSet::eAbstract& variable);

template <typename Variable>
Variable& SimulationTunable(Variable& variable) {
    RefuseChangesInMultiplayer(variable);
    return variable;
}
template <typename Variable>
Variable& LocalTunable(Variable& variable) {
    ClassifyLocal(variable);
    return variable;
}
// Registers a float tunable (or finds it) and classes it as simulation.
xSet::eFloat& RegisterSimulationFloat(std::string_view name, float defaultValue);

TunableClass ClassOf(const xSet::eAbstract& variable);
// The registered tunables in no class, in registration order.
std::vector<xSet::eAbstract*> UnclassifiedTunables();

// The engine's own tunables (the splash picture, the renderer's and the camera's) are local; the
// engine cannot reach this registry, so the world model's registration classes those registered
// before it.
void ClassifyEngineTunables();

}  // namespace Game
