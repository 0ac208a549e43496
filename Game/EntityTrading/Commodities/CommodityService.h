#pragma once
// The base of the commodities that sell a service rather than a thing: a stay to rest
// (CommodityRest) and experience (CommodityExperience). It adds nothing to the commodity.
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityService : public Commodity {};

}  // namespace Game::Trading
