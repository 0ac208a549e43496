#pragma once
// Gives the buyer a new enchant of the bought enchant table entry (name, perk and type), applied
// at once, with the price recorded as its cost. An enchant the table lacks is not delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyEnchantOrderCallback : public HeroGoodsCallback<BuyEnchantOrderCallback> {
public:
    static constexpr const char* NAME = "BuyEnchantOrderCallback";
    static constexpr int KIND = CT_ENCHANT;
    static constexpr const char* GOODS_WORD = "enchant";
    static constexpr const char* EXPECTED_WORD = "enchant";
    using HeroGoodsCallback::HeroGoodsCallback;

protected:
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
