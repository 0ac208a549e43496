/*
 * Tests whether an entity qualifies as a target, resolving the zone once at construction and then
 * applying each condition in turn until one fails.
 */
#include "Game/AI/Tasks/Utils/AttackTargetFilter.h"

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Units/Unit.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/String.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace Game {

AttackTargetFilter::AttackTargetFilter(std::string_view kingdom, std::string_view zone) : m_kingdom(string(kingdom)) {
    if (zone.empty()) return;
    // The zone is kept as a bare pointer, so a filter must not outlive the mission's zones.
    // Without a zone found, the position test is skipped.
    if (const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get()) m_zone = zones->Find(eTag(string(zone)));
}

bool AttackTargetFilter::operator()(const xEntity::eEntity* entity) const {
    if (!entity) return false;
    if (m_zone && !m_zone->Inside(entity)) return false;
    if (!m_kingdom.empty() && GetEntityKingdom(entity).GetName() != m_kingdom) return false;
    if (const Unit* unit = Unit::FromEntity(entity); unit && unit->IsInBuilding()) return false;
    const Death* death = FindExtender<Death>(entity);
    return !death || death->IsAlive();
}

}  // namespace Game
