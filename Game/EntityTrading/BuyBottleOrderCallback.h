#pragma once
// Puts a copy of the bought bottle of the bottles collection among the buyer's consumables,
// with the price recorded as its cost; it is not drunk.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyBottleOrderCallback : public HeroGoodsOrderCallback {
public:
    static constexpr const char* NAME = "BuyBottleOrderCallback";
    BuyBottleOrderCallback() = default;
    explicit BuyBottleOrderCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyBottleOrderCallback>(*this); }

protected:
    int AcceptedKind() const override { return CT_POTION; }
    const char* GoodsWord() const override { return "bottle"; }
    const char* ExpectedWord() const override { return "bottle"; }
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
