#include "Game/AI/KingdomRelation.h"

#include "Game/Diplomacy/Diplomacy.h"

namespace Game::AI {

int KingdomRelation(const KingdomDescriptor& from, const KingdomDescriptor& to) {
    if (from == to) return Diplomacy::SAME;
    const Diplomacy::Diplomacy* diplomacy = Diplomacy::Diplomacy::Get();
    if (!diplomacy) return -1;
    try {
        return diplomacy->GetRelationConst(from, to).value;
    } catch (const Diplomacy::EKingdomNotFound&) {
        return -1;
    }
}

}  // namespace Game::AI
