#pragma once
// Ends a stay bought to rest (BuyRest.h): the healing is the rest commodity's work while the order
// runs, so the callback only tells the buyer, when he is still there, that the stay is over (85
// with 1), whatever the commodity.
#include "Game/EntityTrading/BuyerOrderCallback.h"

namespace Game::Trading {

class BuyRestOrderCallback : public BuyerOrderCallback {
public:
    static constexpr const char* NAME = "BuyRestOrderCallback";
    BuyRestOrderCallback() = default;
    explicit BuyRestOrderCallback(xEntity::eEntity* buyer) : BuyerOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    bool Process(Commodity* commodity) override;
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyRestOrderCallback>(*this); }
};

}  // namespace Game::Trading
