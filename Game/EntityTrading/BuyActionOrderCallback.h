#pragma once
// Hands a bought unit action to the buyer's action manager. An action the unit has already, one the
// data base lacks, or one more than the twenty a unit holds is not added, and the purchase still
// counts as delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyActionOrderCallback : public HeroGoodsCallback<BuyActionOrderCallback> {
public:
    static constexpr const char* NAME = "BuyActionOrderCallback";
    static constexpr int KIND = CT_ACTION;
    static constexpr const char* GOODS_WORD = "action";
    static constexpr const char* EXPECTED_WORD = "action";
    using HeroGoodsCallback::HeroGoodsCallback;

protected:
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
