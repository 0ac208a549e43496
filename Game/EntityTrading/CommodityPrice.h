#pragma once
// The price of recruiting a unit type for a kingdom, over every shop of the mission: the first
// unit commodity (shops in order, each list in order) naming the type. Without one, both kinds
// enabled at 0. The grave manager prices a resurrection with it.
#include <string_view>

namespace Game {
class KingdomDescriptor;
class TreasureKeeper;
}  // namespace Game

namespace Game::Trading {

void GetCommodityPrice(TreasureKeeper& price, std::string_view unitType, const KingdomDescriptor& kingdom);

}  // namespace Game::Trading
