#include "Game/Spawn/Tasks/ProtectEntityDefaultAITask.h"

#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/Spawn/Tasks/TargetTagParam.h"
#include "engine/dda/Exchange.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"

namespace Game {

void ProtectEntityDefaultAITask::DDA_Handle() {
    DDAHandleTargetTag(m_targetTag);
    xDda::Exchange("protect_radius", m_protectRadius);
}

void ProtectEntityDefaultAITask::ApplyAll(const std::vector<xEntity::eEntity*>& units) {
    if (m_targetTag.empty()) return;
    const std::vector<xEntity::eEntity*>& tagged = xEntity::GetEntitiesByTag(eTag(m_targetTag));
    const AI::Functional::SetProtectEntityTask order(m_protectRadius);
    for (xEntity::eEntity* unit : units) {
        if (!unit) continue;
        xEntity::eEntity* nearest = nullptr;
        float best = 0.0f;
        for (xEntity::eEntity* candidate : tagged) {
            // A unit carrying the tag itself does not guard itself.
            if (!candidate || candidate == unit || candidate->Deleted()) continue;
            const float distance = (candidate->Position() - unit->Position()).SqrLength();
            if (!nearest || distance < best) {
                nearest = candidate;
                best = distance;
            }
        }
        if (nearest) order(unit, nearest);
    }
}

}  // namespace Game
