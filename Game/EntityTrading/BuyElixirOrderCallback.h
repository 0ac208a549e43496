#pragma once
// Puts a new elixir of the bought elixir table entry (its perk and its type) among the buyer's
// consumables, with the price recorded as its cost; it is not drunk. An elixir the table lacks is
// not delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyElixirOrderCallback : public HeroGoodsOrderCallback {
public:
    static constexpr const char* NAME = "BuyElixirOrderCallback";
    BuyElixirOrderCallback() = default;
    explicit BuyElixirOrderCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyElixirOrderCallback>(*this); }

protected:
    int AcceptedKind() const override { return CT_ELIXIR; }
    const char* GoodsWord() const override { return "bottle"; }
    const char* ExpectedWord() const override { return "elixir"; }
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
