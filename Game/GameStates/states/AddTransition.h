#pragma once
// A container's transition on a named event: the event's id and name travel together.
#include "Game/GameStates/StateEvent.h"
#include "gamestates/StateContainer.h"

namespace GameStates {

// `from` null: the entry point; `to` null: the exit point.
inline void AddTransition(StateContainer& container, IStateTreeItem* from, const StateEvent& event, IStateTreeItem* to) {
    container.RegisterTransition(from, event.id, event.name, to);
}

}  // namespace GameStates
