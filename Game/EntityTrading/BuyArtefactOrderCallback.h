#pragma once
// Gives the buyer the bought artefact, in effect at once, with the price recorded as its cost. An
// artefact the artefact table lacks is not delivered.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyArtefactOrderCallback : public HeroGoodsCallback<BuyArtefactOrderCallback> {
public:
    static constexpr const char* NAME = "BuyArtefactOrderCallback";
    static constexpr int KIND = CT_ARTEFACT;
    static constexpr const char* GOODS_WORD = "artefact";
    static constexpr const char* EXPECTED_WORD = "artefact";
    using HeroGoodsCallback::HeroGoodsCallback;

protected:
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
