#pragma once
// Dresses the buyer in the bought armour: a copy of the armour collection's prototype replaces the
// first armour of his equipment (the others stay) and is put on; the buyer's look changed (84)
// before he hears the purchase is finished.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyArmourOrderCallback : public HeroGoodsCallback<BuyArmourOrderCallback> {
public:
    static constexpr const char* NAME = "BuyArmourOrderCallback";
    static constexpr int KIND = CT_ARMOUR;
    static constexpr const char* GOODS_WORD = "armour";
    static constexpr const char* EXPECTED_WORD = "armour";
    using HeroGoodsCallback::HeroGoodsCallback;

protected:
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
    void Delivered(xEntity::eEntity& buyer) override;
};

}  // namespace Game::Trading
