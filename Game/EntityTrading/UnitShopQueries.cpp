#include "Game/EntityTrading/UnitShopQueries.h"

namespace Game::Trading {

bool IsUnitTypeInShop(const xEntity::eEntity*, std::string_view) { return false; }
bool IsUnitTypeOffered(const xEntity::eEntity*, std::string_view) { return false; }

}  // namespace Game::Trading
