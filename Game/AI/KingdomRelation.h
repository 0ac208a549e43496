#pragma once
// The diplomatic relation from one kingdom to another as sight and safety weigh it: 0 neutral,
// 1 enemy, 2 ally, 3 the same kingdom; -1 when the scene has no diplomacy or it holds neither.
namespace Game {
class KingdomDescriptor;
}

namespace Game::AI {

int KingdomRelation(const KingdomDescriptor& from, const KingdomDescriptor& to);

}  // namespace Game::AI
