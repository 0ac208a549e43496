#pragma once
// Issues a user action: the action is written at once with the structured-data writer (so the
// caller's object may die when the call returns) and queued; the next Game::Multiplayer::Update
// executes it on every peer, the issuer included, in issue order - in single play too. A class
// whose name is not registered, whose fields cannot be written, whose numbers its Refusal finds
// out of bounds or that would pass the step's bound of the queue (ActionQueue::Admit) is refused
// with an error and nothing is queued.
//
// Wire form of one action: {action "<registered name>" <the action's own fields>}
#include "engine/core/String.h"

namespace Game {

class UserAction;

// The action's wire form, as ApplyUserAction writes it (a peer's bytes, a saved game's queued
// action); throws what the writer throws when its fields cannot be written.
string WriteUserAction(UserAction& action);

void ApplyUserAction(UserAction& action);
void ApplyUserAction(UserAction* action);

}  // namespace Game
