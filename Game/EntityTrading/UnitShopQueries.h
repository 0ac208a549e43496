#pragma once
// What a building's seller says of a unit type: whether its shop lists the type, and whether its
// current price list offers it. Units choosing an owner building ask them. No building sells yet,
// so both answer false until the sellers come with trade.
#include <string_view>

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

bool IsUnitTypeInShop(const xEntity::eEntity* building, std::string_view unitType);
bool IsUnitTypeOffered(const xEntity::eEntity* building, std::string_view unitType);
// Whether the building may recruit the type for the buyer: its seller offers it (and, once
// buildings rise, the building is not under construction).
bool CanBuildingRecruitUnitType(const xEntity::eEntity* buyer, const xEntity::eEntity* building, std::string_view unitType);

}  // namespace Game::Trading
