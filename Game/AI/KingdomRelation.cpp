/*
 * Compares two kingdoms before consulting any diplomacy, so equal ones count as the same even in a
 * scene without it. Other pairs are asked of the diplomacy, and both its absence and an unknown
 * kingdom become -1.
 */
#include "Game/AI/KingdomRelation.h"

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace Game::AI {

int KingdomRelation(const KingdomDescriptor& from, const KingdomDescriptor& to) {
    if (from == to) return Diplomacy::SAME;
    return KingdomRelation(Diplomacy::Diplomacy::Get(), from, to);
}

int KingdomRelation(const Diplomacy::Diplomacy* diplomacy, const KingdomDescriptor& from, const KingdomDescriptor& to) {
    if (from == to) return Diplomacy::SAME;
    if (!diplomacy) return -1;
    try {
        return diplomacy->GetRelationConst(from, to).value;
    } catch (const Diplomacy::EKingdomNotFound&) {
        return -1;
    }
}

// Fails when either kingdom can't be read, so two entities without one don't match.
bool OfTheSameKingdom(const xEntity::eEntity* unit, const xEntity::eEntity* building) {
    KingdomDescriptor own, other;
    if (!Trading::EntityKingdom(unit, own) || !Trading::EntityKingdom(building, other)) return false;
    return KingdomRelation(own, other) == Diplomacy::SAME;
}

}  // namespace Game::AI
