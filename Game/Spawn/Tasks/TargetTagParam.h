#pragma once
// The "target_tag" parameter of the default tasks that aim at tagged entities: a string chosen
// among the scene's tags, flagged non-empty when it holds text.
#include "engine/core/String.h"

namespace Game {

void DDAHandleTargetTag(string& tag);

}  // namespace Game
