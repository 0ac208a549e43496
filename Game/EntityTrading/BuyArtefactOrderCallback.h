#pragma once
// Gives the buyer the bought artefact, in effect at once, with the price recorded as its cost. An
// artefact the artefact table lacks is not delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyArtefactOrderCallback : public HeroGoodsOrderCallback {
public:
    static constexpr const char* NAME = "BuyArtefactOrderCallback";
    BuyArtefactOrderCallback() = default;
    explicit BuyArtefactOrderCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyArtefactOrderCallback>(*this); }

protected:
    int AcceptedKind() const override { return CT_ARTEFACT; }
    const char* GoodsWord() const override { return "artefact"; }
    const char* ExpectedWord() const override { return "artefact"; }
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
