#pragma once
// The diplomatic relation from one kingdom to another as sight and safety weigh it: 0 neutral,
// 1 enemy, 2 ally, 3 the same kingdom; -1 when the scene has no diplomacy or it holds neither.
namespace xEntity {
class eEntity;
}

namespace Game {
class KingdomDescriptor;
}

namespace Game::Diplomacy {
class Diplomacy;
}

namespace Game::AI {

int KingdomRelation(const KingdomDescriptor& from, const KingdomDescriptor& to);
// The same with the scene's diplomacy (or null) found once by a caller that asks many times.
int KingdomRelation(const Diplomacy::Diplomacy* diplomacy, const KingdomDescriptor& from, const KingdomDescriptor& to);
// Whether both entities name a kingdom through their nationality and it is the same (relation 3).
bool OfTheSameKingdom(const xEntity::eEntity* unit, const xEntity::eEntity* building);

}  // namespace Game::AI
