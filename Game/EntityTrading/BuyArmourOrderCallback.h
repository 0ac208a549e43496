#pragma once
// Dresses the buyer in the bought armour: a copy of the armour collection's prototype replaces the
// first armour of his equipment (the others stay) and is put on; the buyer's look changed (84)
// before he hears the purchase is finished.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyArmourOrderCallback : public HeroGoodsOrderCallback {
public:
    static constexpr const char* NAME = "BuyArmourOrderCallback";
    BuyArmourOrderCallback() = default;
    explicit BuyArmourOrderCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyArmourOrderCallback>(*this); }

protected:
    int AcceptedKind() const override { return CT_ARMOUR; }
    const char* GoodsWord() const override { return "armour"; }
    const char* ExpectedWord() const override { return "armour"; }
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
    void Delivered(xEntity::eEntity& buyer) override;
};

}  // namespace Game::Trading
