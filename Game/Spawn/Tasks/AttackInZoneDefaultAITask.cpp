/*
 * Resolves a stored zone name when the units are ordered, not when it is edited, and gives each
 * unit the same attack order for that zone.
 */
#include "Game/Spawn/Tasks/AttackInZoneDefaultAITask.h"

#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/dda/Exchange.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace Game {

void AttackInZoneDefaultAITask::DDA_Handle() {
    xDda::eValueInfo info = xDda::eValueInfo::WithFlag(1, !m_targetZone.empty());
    info.browse = &Utility::GetZones;
    xDda::Exchange("target_zone", m_targetZone, info);
}

void AttackInZoneDefaultAITask::ApplyAll(const std::vector<xEntity::eEntity*>& units) {
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    // Missing mission zones, an empty name and an unknown name all end as null, which leaves the
    // units without an order.
    const xHelper::eZone* zone = zones && !m_targetZone.empty() ? zones->Find(eTag(m_targetZone)) : nullptr;
    if (!zone) return;
    const AI::Functional::SetAttackEntityInZoneTask order(*zone);
    for (xEntity::eEntity* unit : units) order(unit);
}

}  // namespace Game
