/*
 * Builds the transition table for a simulation started from the editor. The constructor makes the
 * three child states and then links them by event: evGameModeSet enters simulation, and the run
 * ends either at once on evGameModeReset or by way of finish, with aftermath before it when
 * evAftermath comes.
 */
#include "Game/GameStates/states/GameStatePlayGameSimulation.h"

#include <memory>

#include "Game/GameStates/states/AddTransition.h"
#include "Game/GameStates/states/GameStateAftermath.h"
#include "Game/GameStates/states/GameStateEditorSimulation.h"
#include "Game/GameStates/states/GameStateFinishEditorSimulation.h"

namespace GameStates {

GameStatePlayGameSimulation::GameStatePlayGameSimulation(string name) : StateContainer(std::move(name)) {
    const string path = GetName();
    auto* simulation = AddChild(std::make_unique<GameStateEditorSimulation>(path));
    auto* finish = AddChild(std::make_unique<GameStateFinishEditorSimulation>(path));
    auto* aftermath = AddChild(std::make_unique<GameStateAftermath>(path));
    // Null stands for the outside of the container: as a source it is the way in, as a target the
    // way out.
    IStateTreeItem* const exitPoint = nullptr;
    auto on = [this](IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) { AddTransition(*this, from, event, to); };
    on(nullptr, evGameModeSet, simulation);
    on(simulation, evAftermath, aftermath);
    on(simulation, evGameModeReset, exitPoint);
    on(simulation, evFinishSimulation, finish);
    // aftermath has no exit of its own; both of its events go to finish, which then waits for
    // evGameModeReset.
    on(aftermath, evDone, finish);
    on(aftermath, evLoadSelectedMission, finish);
    on(finish, evGameModeReset, exitPoint);
}

}  // namespace GameStates
