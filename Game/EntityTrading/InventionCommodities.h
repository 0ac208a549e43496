#pragma once
// The shops' offers of an invention: the invention commodities that research it, in the invention
// price list of every shop, in shop and list order, at most four. An item that needs an invention
// is enabled only while each of them is (CommodityInventionHelper).
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"

namespace Game::Trading {

class CommodityInvention;

using InventionCommodityList = StackArray<CommodityInvention*, 4>;

// Fills the list (emptied first) with the offers of the invention; true when there is one.
bool FindInventionCommodities(const eTag& invention, InventionCommodityList& found);

}  // namespace Game::Trading
