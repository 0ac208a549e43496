#pragma once
// The money of the dead: the heroes around a target who take its prizes, the equal split among
// them, and what a dying unit or building loses of its own money.
//
//     std::vector<xEntity::eEntity*> takers;
//     Game::Flags::CollectPrizeTakers(target, Game::Diplomacy::ENEMY, takers);
//     Game::ShareAmongPrizeTakers(takers, Game::TakeTreasuresOnDeath(target));
//
// Tunables: "zqRadius_PresentPrize" (10, the radius around the target), and
// "zqEconomics_PercentTreasuresForDie" (20, the percent of its money a dying unit with a grave
// keeps; a building and a unit without grave keep nothing).
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game {

namespace Flags {

// The living heroes (class "hero", a unit not inside a building, alive) within the radius of the
// target that stand in the relation to it, in the order of the spatial query.
void CollectPrizeTakers(const xEntity::eEntity* target, int relation, std::vector<xEntity::eEntity*>& takers);
// Collects the takers and splits the amount among them; false, nothing paid, without takers.
bool PayPrizeTakers(const xEntity::eEntity* target, int relation, float amount);
// Every non-null taker gets amount / number of takers; nothing for an amount of 0 or less.
void SplitAmongTakers(const std::vector<xEntity::eEntity*>& takers, float amount);

}  // namespace Flags

// The name the death extender uses.
inline void ShareAmongPrizeTakers(const std::vector<xEntity::eEntity*>& takers, float amount) {
    Flags::SplitAmongTakers(takers, amount);
}

namespace Economics {
// The percent of its money the entity keeps when it dies: 0 for a building's death or a unit's
// death without a grave, else "zqEconomics_PercentTreasuresForDie" (also without a death extender).
float GetPercentTreasuresForDie(const xEntity::eEntity* entity);
}  // namespace Economics
// Takes (100 - kept percent) of the gold of the unit's two cards and answers the sum taken; 0
// without an entity or a unit extender.
float TakeTreasuresOnDeath(xEntity::eEntity* entity);
// The same for the two accounts of a building's cash machine (a castle's: its kingdom's treasury);
// 0 without a building extender or a cash machine.
float TakeBuildingTreasuresOnDeath(xEntity::eEntity* entity);

// Registers the two tunables (the world model's registration calls it).
void RegisterPrizeTunables();

}  // namespace Game
