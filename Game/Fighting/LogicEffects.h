#pragma once
// What a hit of a unit action does when it lands (at once for melee actions, when a missile
// strikes, when a knocked-back unit lands): every logic effect the damage record carries goes to
// the applier of its kind - damage (and healing, which is negative damage), theft, taunt, perks
// given to the target or to the attacker, healSelf. A dead or vanished target, or a unit inside a
// building, takes nothing. A summon brings a unit of the effect's definition next to the target,
// of the attacker's kingdom and protecting it (three at most in one application). A knock-back
// goes first: when the target is thrown (Game::Knockback, its force one draw of the synchronised
// generator) the rest of the record waits for the landing; when it can't be, the rest applies at
// once.
//
//     Game::UnitActions::SummonedUnits summoned;
//     bool any = Game::UnitActions::ApplyRecordList(records, summoned);
#include <vector>

#include "StdLibrary/Std/StackArray.h"

namespace xEntity {
class eEntity;
}

namespace Game {
struct DamageRecord;
}

namespace Game::UnitActions {

// The units summoned during one application (at most 3).
using SummonedUnits = StackArray<xEntity::eEntity*, 3>;

// One record; true when any effect took place.
bool ApplyRecordEffects(const DamageRecord& record, SummonedUnits& summoned);
// Every record of the list in order; true when any took effect.
bool ApplyRecordList(const std::vector<DamageRecord>& records, SummonedUnits& summoned);

}  // namespace Game::UnitActions
