#pragma once
// Puts a copy of the bought bottle of the bottles collection among the buyer's consumables,
// with the price recorded as its cost; it is not drunk.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyBottleOrderCallback : public HeroGoodsCallback<BuyBottleOrderCallback> {
public:
    static constexpr const char* NAME = "BuyBottleOrderCallback";
    static constexpr int KIND = CT_POTION;
    static constexpr const char* GOODS_WORD = "bottle";
    static constexpr const char* EXPECTED_WORD = "bottle";
    using HeroGoodsCallback::HeroGoodsCallback;

protected:
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
