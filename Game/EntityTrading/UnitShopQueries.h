#pragma once
// What a building's seller says of a unit type: whether its shop lists the type, and whether its
// current price list offers it (availability is not asked). Units choosing an owner building ask
// them. Both are false for a null building, one without building extender or seller, and one
// still under construction. And whether the building may recruit the type now.
#include <string_view>

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

bool IsUnitTypeInShop(const xEntity::eEntity* building, std::string_view unitType);
bool IsUnitTypeOffered(const xEntity::eEntity* building, std::string_view unitType);
// Whether the building may recruit the type: the first unit commodity of the type in its seller's
// list that is available there (its guild limit, enabled) answers, true unless the building is
// being built or upgraded; false for a null building, one without seller, or no such commodity.
bool CanRecruitUnitType(bool forCurrentPlayer, const xEntity::eEntity* building, std::string_view unitType);
// The grave manager's name of the same question: the buyer does not change the answer (a unit
// commodity's availability asks the guild only).
bool CanBuildingRecruitUnitType(const xEntity::eEntity* buyer, const xEntity::eEntity* building, std::string_view unitType);

}  // namespace Game::Trading
