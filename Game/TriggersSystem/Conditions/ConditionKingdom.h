#pragma once
// The kingdom a value check names: looked up by name among the mission's kingdoms; a name no
// kingdom has writes "error in trigger condition. Kingdom <name> not found" and answers null.
#include "engine/core/String.h"

namespace Game {
class Kingdom;
}

namespace Game::TriggerSystem {

const Kingdom* FindConditionKingdom(const string& name);

}  // namespace Game::TriggerSystem
