/*
 * Deals one order to each unit of a group, going round a shuffled list of targets. AssignTargets
 * does the filtering, shuffling and dealing, and the attack and protect variants differ only in
 * the function object they pass as the order.
 */
#include "Game/AI/Tasks/Utils/AssignAttackTargets.h"

#include <algorithm>

#include "Game/AI/Tasks/Utils/AttackTargetFilter.h"
#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/Utility/RandomBelow.h"
#include "Game/Utility/RandomShuffle.h"
#include "Game/Utility/RawIdFilter.h"

namespace Game::TriggerSystem {

void AssignTargets(std::vector<xEntity::eEntity*>& attackers, std::vector<xEntity::eEntity*>& targets, const string& zone,
                   const string& kingdom, const xEntity::xRaw::eId& attackerRaw, const TargetOrder& order) {
    if (targets.empty()) return;
    const AttackTargetFilter fits(kingdom, zone);
    std::erase_if(targets, [&](const xEntity::eEntity* target) { return !fits(target); });
    // Leaving here keeps the attackers unfiltered, draws nothing from the generator and guarantees
    // a nonzero divisor for the cursor below.
    if (targets.empty()) return;
    const RawIdFilter ofType(attackerRaw);
    std::erase_if(attackers, [&](const xEntity::eEntity* attacker) { return !ofType(attacker); });
    Utility::RandomShuffle(targets.begin(), targets.end(), [](uint32_t n) { return RandomBelow(n); });
    std::size_t cursor = 0;
    for (xEntity::eEntity* attacker : attackers) {
        // The cursor moves on even when no order is given. Five attackers on two targets get the
        // shuffled targets 0, 1, 0, 1, 0.
        if (attacker && targets[cursor]) order(attacker, targets[cursor]);
        cursor = (cursor + 1) % targets.size();
    }
}

void AssignAttackTargets(std::vector<xEntity::eEntity*>& attackers, std::vector<xEntity::eEntity*>& targets, const string& zone,
                         const string& kingdom, const xEntity::xRaw::eId& attackerRaw) {
    AssignTargets(attackers, targets, zone, kingdom, attackerRaw, AI::Functional::SetAttackEntityTask());
}

void AssignProtectors(std::vector<xEntity::eEntity*>& protectors, std::vector<xEntity::eEntity*>& protectedOnes, const string& zone,
                      const string& kingdom, const xEntity::xRaw::eId& protectorRaw, float radius) {
    AssignTargets(protectors, protectedOnes, zone, kingdom, protectorRaw, AI::Functional::SetProtectEntityTask(radius));
}

}  // namespace Game::TriggerSystem
