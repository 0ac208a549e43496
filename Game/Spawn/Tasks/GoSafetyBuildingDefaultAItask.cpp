/*
 * Sends every unit to shelter through one shared order made from the target tag.
 */
#include "Game/Spawn/Tasks/GoSafetyBuildingDefaultAItask.h"

#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/Spawn/Tasks/TargetTagParam.h"

namespace Game {

void GoSafetyBuildingDefaultAItask::DDA_Handle() { DDAHandleTargetTag(m_targetTag); }

void GoSafetyBuildingDefaultAItask::ApplyAll(const std::vector<xEntity::eEntity*>& units) {
    // Made once before the loop, so that all units share the same building.
    const AI::Functional::SetGoSafetyBuildingTask order(m_targetTag);
    for (xEntity::eEntity* unit : units) order(unit);
}

}  // namespace Game
