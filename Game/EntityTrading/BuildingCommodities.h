#pragma once
// The shops' offers of a building type: the building commodities of that type in the building price
// list of every shop, in shop and list order, at most four. The building prerequisites read them
// (through the finder this area installs) to see whether a type can reach a level in the mission.
#include "StdLibrary/Std/StackArray.h"
#include "engine/entity/RawId.h"

namespace Game::Trading {

class CommodityBuilding;

using BuildingCommodityList = StackArray<CommodityBuilding*, 4>;

// Fills the list (emptied first) with the offers of the type; true when there is one.
bool FindBuildingCommodities(const xEntity::xRaw::eId& type, BuildingCommodityList& found);
// Makes the building prerequisites see the shops' offers.
void InstallBuildingOfferFinder();

}  // namespace Game::Trading
