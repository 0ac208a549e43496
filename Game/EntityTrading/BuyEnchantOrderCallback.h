#pragma once
// Gives the buyer a new enchant of the bought enchant table entry (name, perk and type), applied
// at once, with the price recorded as its cost. An enchant the table lacks is not delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyEnchantOrderCallback : public HeroGoodsOrderCallback {
public:
    static constexpr const char* NAME = "BuyEnchantOrderCallback";
    BuyEnchantOrderCallback() = default;
    explicit BuyEnchantOrderCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyEnchantOrderCallback>(*this); }

protected:
    int AcceptedKind() const override { return CT_ENCHANT; }
    const char* GoodsWord() const override { return "enchant"; }
    const char* ExpectedWord() const override { return "enchant"; }
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
