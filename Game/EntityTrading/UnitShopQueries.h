#pragma once
// What a building's seller says of a unit type: whether its shop lists the type, and whether its
// current price list offers it (availability is not asked). Units choosing an owner building ask
// them. Both are false for a null building, one without building extender or seller, and one
// still under construction.
#include <string_view>

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

bool IsUnitTypeInShop(const xEntity::eEntity* building, std::string_view unitType);
bool IsUnitTypeOffered(const xEntity::eEntity* building, std::string_view unitType);
// Whether the building may recruit the type for the buyer: its seller offers it and it is not
// under construction.
bool CanBuildingRecruitUnitType(const xEntity::eEntity* buyer, const xEntity::eEntity* building, std::string_view unitType);

}  // namespace Game::Trading
