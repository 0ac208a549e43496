#pragma once
// The kingdom a value check names: looked up by name among the mission's kingdoms; a name no
// kingdom has writes "error in trigger condition. Kingdom <name> not found" and answers null.
#include <span>

#include "engine/core/String.h"

namespace xDda {
class eValue;
}

namespace Game {
class Kingdom;
}

namespace Game::TriggerSystem {

const Kingdom* FindConditionKingdom(const string& name);

// The arguments (kingdom name, operation, value) of a term that compares a kingdom's value: the
// kingdom, or null when the arguments do not read or no kingdom has the name (reported).
const Kingdom* ReadKingdomComparison(std::span<const xDda::eValue> args, string& operation, int& value);

}  // namespace Game::TriggerSystem
