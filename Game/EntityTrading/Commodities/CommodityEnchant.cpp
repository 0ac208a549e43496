/*
 * Defines the enchant kind by handing CommodityItem its saved keys, label and name list.
 */
#include "Game/EntityTrading/Commodities/CommodityEnchant.h"

#include "Game/EntityTrading/Commodities/ItemValueLists.h"

namespace Game::Trading {

CommodityEnchant::CommodityEnchant()
    : CommodityItem({"commodity_enchant_name", "enchant_name", "Enchant", &GetEnchantNames}) {}

}  // namespace Game::Trading
