#pragma once
// The terms the target managers build their scores from (each manager weighs them with its own
// factors): the ground distance to the candidate, the danger of its place for the owner's kingdom,
// its prime cost, the owner's level, the class relations, the missing health of an ally, a
// reward flag's value and whether the candidate carries gold.
#include <map>
#include <string_view>

#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class KingdomDescriptor;
}

namespace Game::AI {

// Factors of class tags (loot, theft and monster relations), ordered by tag.
using ClassRelations = std::map<eTag, float>;

namespace Allure {

// The owner's and the candidate's distance over x and y (height ignored).
float GroundDistance(const xEntity::eEntity* owner, const xEntity::eEntity* candidate);
// The owner's level, -1 without a level extender.
int OwnerLevel(const xEntity::eEntity* owner);
// The magnitude of the safety field's value for the kingdom at the candidate, when it is below 0;
// else (and without the field or a kingdom) 0.
float DangerValue(const KingdomDescriptor* kingdom, const xEntity::eEntity* candidate);
// -(clDanger x max(0, danger1 x danger value / level - danger2)). A level of 0 or below (or none)
// counts as 1: the danger stays finite.
float DangerTerm(float clDanger, float danger1, float danger2, float dangerValue, int level);
// The candidate's prime cost, 0 without one.
float PrimeCost(const xEntity::eEntity* candidate);
// The product of the factors of every relation whose class the candidate has (1 without any).
float RelationFactor(const ClassRelations& relations, const xEntity::eEntity* candidate);
// Whether the candidate carries gold: a unit's personal or tax purse, a building's cash.
bool CarriesGold(const xEntity::eEntity* candidate);
// For a candidate of the owner's own kingdom with health: 100 - its health in percent; else 0.
float HealNeed(const xEntity::eEntity* owner, const xEntity::eEntity* candidate);
// The value of the kingdom's order of the kind (0 attack, 1 protect, 3 explore) on the candidate:
// prize / ((min(level, maxLevel) + 5) x min(heroes + 1, 20)); 0 without such a flag or order.
float FlagValue(const KingdomDescriptor* kingdom, const xEntity::eEntity* candidate, int kind, int level, int maxLevel);
// The owner's kingdom (its nationality's fatherland), or null after the report.
const KingdomDescriptor* OwnerKingdom(const xEntity::eEntity* owner, std::string_view source, int line);
// Whether the kingdom has a statue.
bool KingdomHasStatue(const KingdomDescriptor* kingdom);
// A task id the manager does not score: reported ("Udefined task id [<id>].") and scored 0.
float UnknownTask(std::string_view source, const char* taskId);

}  // namespace Allure

}  // namespace Game::AI
