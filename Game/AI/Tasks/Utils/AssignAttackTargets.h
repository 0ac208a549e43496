#pragma once
// Sends attackers at targets, spread evenly: the targets that fail the attack filter of the zone
// and kingdom names (Game::AttackTargetFilter) are dropped, the attackers of another raw type than
// the one given (none: any type) too; the remaining targets are shuffled with the synchronised
// generator, and attacker i is ordered at target i mod the number of targets. With fewer attackers
// than targets the last targets get nobody. Both vectors are the caller's; they are filtered and
// reordered in place. Nothing happens without a target left; nothing is reported.
//
//     std::vector<xEntity::eEntity*> attackers = ..., targets = ...;
//     AssignAttackTargets(attackers, targets, "yard", "blue", xEntity::xRaw::eId());
//
// AssignTargets is the same spreading with another order in place of the attack (AssignProtectors
// guards the targets instead).
// The mission scripts' attack and protect commands and the spawners' attack task use it; it keeps
// the scripts' namespace.
#include <functional>
#include <vector>

#include "engine/core/String.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

// The order an acting unit gets on its target.
using TargetOrder = std::function<void(xEntity::eEntity* unit, xEntity::eEntity* target)>;

void AssignTargets(std::vector<xEntity::eEntity*>& units, std::vector<xEntity::eEntity*>& targets, const string& zone, const string& kingdom,
                   const xEntity::xRaw::eId& unitRaw, const TargetOrder& order);

void AssignAttackTargets(std::vector<xEntity::eEntity*>& attackers, std::vector<xEntity::eEntity*>& targets, const string& zone,
                         const string& kingdom, const xEntity::xRaw::eId& attackerRaw);
// The same with the protect order of that radius (guarding within it, given up beyond 1.25 times it).
void AssignProtectors(std::vector<xEntity::eEntity*>& protectors, std::vector<xEntity::eEntity*>& protectedOnes, const string& zone,
                      const string& kingdom, const xEntity::xRaw::eId& protectorRaw, float radius);

}  // namespace Game::TriggerSystem
