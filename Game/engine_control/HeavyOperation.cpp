/*
 * Holds one process-wide flag, true until changed, which callers ask before doing costly work.
 */
#include "Game/engine_control/HeavyOperation.h"

namespace Game {

namespace {
bool heavyOperationAllowed = true;
}

bool IsHeavyOperationAllowed() { return heavyOperationAllowed; }
void SetHeavyOperationAllowed(bool allowed) { heavyOperationAllowed = allowed; }

}  // namespace Game
