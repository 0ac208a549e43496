#pragma once
// Completes an order of an invention: the research is the invention commodity's work while the
// order runs (CommodityInvention.h), so the callback only records the building in which the
// invention is made ("owner", the seller) and does nothing when the order finishes.
//
// Saved form: {owner 0x0004}, only while the building is there.
#include "Game/EntityTrading/BuyerOrderCallback.h"

namespace Game::Trading {

class InventionOrderCallback : public BuyerOrderCallback {
public:
    static constexpr const char* NAME = "InventionOrderCallback";
    InventionOrderCallback() = default;
    explicit InventionOrderCallback(xEntity::eEntity* building) : BuyerOrderCallback(building) {}

    const char* GetClassName() const override { return NAME; }
    // Nothing to hand over; nothing is paid back.
    bool Process(Commodity*) override { return true; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<InventionOrderCallback>(*this); }
};

}  // namespace Game::Trading
