/*
 * Hands the extender record straight to the engine's registry, keeping no state.
 */
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Utility {

void RegisterEntityExtender(xEntity::eExtenderEntry& record) { xEntity::RegisterExtender(record); }

}  // namespace Utility
