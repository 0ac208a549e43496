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
#include <vector>

#include "engine/core/String.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

void AssignAttackTargets(std::vector<xEntity::eEntity*>& attackers, std::vector<xEntity::eEntity*>& targets, const string& zone,
                         const string& kingdom, const xEntity::xRaw::eId& attackerRaw);

}  // namespace Game::TriggerSystem
