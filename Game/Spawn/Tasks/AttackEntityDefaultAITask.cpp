/*
 * Hands all units and all entities with the target tag to a single target assignment.
 */
#include "Game/Spawn/Tasks/AttackEntityDefaultAITask.h"

#include "Game/AI/Tasks/Utils/AssignAttackTargets.h"
#include "Game/Spawn/Tasks/TargetTagParam.h"
#include "engine/entity/Tags.h"

namespace Game {

void AttackEntityDefaultAITask::DDA_Handle() { DDAHandleTargetTag(m_targetTag); }

void AttackEntityDefaultAITask::ApplyAll(const std::vector<xEntity::eEntity*>& units) {
    if (m_targetTag.empty()) return;
    // The assignment works on local vectors, leaving the caller's list untouched; an empty tag has
    // already ended the call.
    std::vector<xEntity::eEntity*> attackers = units;
    std::vector<xEntity::eEntity*> targets = xEntity::GetEntitiesByTag(eTag(m_targetTag));
    TriggerSystem::AssignAttackTargets(attackers, targets, "", "", xEntity::xRaw::eId());
}

}  // namespace Game
