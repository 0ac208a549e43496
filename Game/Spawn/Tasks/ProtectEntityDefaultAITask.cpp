/*
 * Pairs each unit with the closest living entity that carries the target tag and orders it to
 * guard that entity. The protect radius does not limit the choice; it is only passed on with the
 * order.
 */
#include "Game/Spawn/Tasks/ProtectEntityDefaultAITask.h"

#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/Spawn/Tasks/TargetTagParam.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"

namespace Game {

void ProtectEntityDefaultAITask::DDA_Handle() {
    DDAHandleTargetTag(m_targetTag);
    // A length of the world.
    constexpr float WIDTH = 2.0f * xIo::xSdl::eReader::WORLD_BOUND;
    xDda::ExchangeWithin("protect_radius", m_protectRadius, -WIDTH, WIDTH);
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
            // Squared lengths rank the same as lengths and need no root: an offset of (3, 4, 0)
            // gives 25 and beats (6, 0, 0) with 36.
            const float distance = (candidate->Position() - unit->Position()).SqrLength();
            // The null check admits the first candidate, since best starts at 0 and no squared
            // distance is below that.
            if (!nearest || distance < best) {
                nearest = candidate;
                best = distance;
            }
        }
        if (nearest) order(unit, nearest);
    }
}

}  // namespace Game
