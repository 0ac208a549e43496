#pragma once
// What the attack and protect quests share: the order of the hero's kingdom on a flagged entity,
// and the flagged entities that carry such an order.
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game::Flags {
class Order;
}

namespace Game::AI {

enum class QuestOrderKind { Attack, Protect };

// The order of the owner's fatherland in the target's attack or protect orders; null when the
// target has no order flag, the owner no fatherland, or the kingdom no such order.
Flags::Order* FindQuestOrder(const xEntity::eEntity* target, const xEntity::eEntity* owner, QuestOrderKind kind);
// Appends every entity of the flags observer's order-flag list, but the owner, that is not a unit
// kept from interaction (inside a building) and holds an order of that kind of the owner's
// kingdom. A listed entity without order flag is reported and passed over.
void CollectQuestCandidates(const xEntity::eEntity* owner, QuestOrderKind kind, std::vector<xEntity::eEntity*>& candidates,
                            const char* source);

}  // namespace Game::AI
