#pragma once
// Puts a new elixir of the bought elixir table entry (its perk and its type) among the buyer's
// consumables, with the price recorded as its cost; it is not drunk. An elixir the table lacks is
// not delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyElixirOrderCallback : public HeroGoodsCallback<BuyElixirOrderCallback> {
public:
    static constexpr const char* NAME = "BuyElixirOrderCallback";
    static constexpr int KIND = CT_ELIXIR;
    static constexpr const char* GOODS_WORD = "bottle";
    static constexpr const char* EXPECTED_WORD = "elixir";
    using HeroGoodsCallback::HeroGoodsCallback;

protected:
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
