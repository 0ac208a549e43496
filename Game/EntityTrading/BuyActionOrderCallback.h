#pragma once
// Hands a bought unit action to the buyer's action manager. An action the unit has already, one the
// data base lacks, or one more than the twenty a unit holds is not added, and the purchase still
// counts as delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyActionOrderCallback : public HeroGoodsOrderCallback {
public:
    static constexpr const char* NAME = "BuyActionOrderCallback";
    BuyActionOrderCallback() = default;
    explicit BuyActionOrderCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyActionOrderCallback>(*this); }

protected:
    int AcceptedKind() const override { return CT_ACTION; }
    const char* GoodsWord() const override { return "action"; }
    const char* ExpectedWord() const override { return "action"; }
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
