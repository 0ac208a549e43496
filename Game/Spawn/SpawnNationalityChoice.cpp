/*
 * Picks the kingdom a spawned entity will belong to from the spawner's kingdom, the configured
 * relation and the type to spawn. The list is walked in order and the first match wins: if two
 * kingdoms stand in the relation, the second is chosen only when the first is human or prohibits
 * the type.
 */
#include "Game/Spawn/SpawnNationalityChoice.h"

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/ProhibitedBuildingsNations.h"
#include "Game/Diplomacy/DDAHandleDiplomacyRelation.h"
#include "Game/Nationality/EntityKingdom.h"

namespace Game {

namespace {

bool ProhibitsType(const KingdomDescriptor& kingdom, const string& type) {
    const ProhibitedBuildingsNations* prohibited = ProhibitedBuildingsNations::Get();
    // Both prohibitions must hold: a type barred only as a building still passes. Without the
    // prohibition data nothing is barred.
    return prohibited && prohibited->IsBuildingProhibited(kingdom, type) && prohibited->IsUnitProhibited(kingdom, type);
}

}  // namespace

KingdomDescriptor SpawnNationalityChoice::Choose(const xEntity::eEntity* spawner, const xEntity::xRaw::eId& type) const {
    const KingdomDescriptor& own = GetEntityKingdom(spawner);
    // Returns before the loop, so the human player and prohibition tests do not apply to the
    // spawner's own kingdom.
    if (m_relation == Diplomacy::SAME) return own;
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return KingdomDescriptor();
    const string& typeName = type.Text();
    for (int index = 0; index < kingdoms->Count(); ++index) {
        const KingdomDescriptor& candidate = kingdoms->GetKingdomAt(index)->GetDescriptor();
        if (candidate.IsHumanPlayer()) continue;
        try {
            if (!(Diplomacy::GetRelation(own, candidate) == m_relation)) continue;
        } catch (const Diplomacy::EKingdomNotFound&) {
            continue;  // a spawner of no listed kingdom stands in no relation
        }
        if (ProhibitsType(candidate, typeName)) continue;
        return candidate;
    }
    return KingdomDescriptor();
}

void SpawnNationalityChoice::DDA_Handle() { Utility::DDAHandleDiplomacyRelation("Nationality", m_relation); }

}  // namespace Game
