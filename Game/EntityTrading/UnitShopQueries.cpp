#include "Game/EntityTrading/UnitShopQueries.h"

namespace Game::Trading {

bool IsUnitTypeInShop(const xEntity::eEntity*, std::string_view) { return false; }
bool IsUnitTypeOffered(const xEntity::eEntity*, std::string_view) { return false; }
bool CanBuildingRecruitUnitType(const xEntity::eEntity*, const xEntity::eEntity* building, std::string_view unitType) {
    return IsUnitTypeOffered(building, unitType);
}

}  // namespace Game::Trading
