#pragma once
// Arms the buyer with the bought weapon: his first weapon goes, and with it every enchant of his
// equipment but the static ones (type 8), also when he carried no weapon; then a copy of the weapon
// collection's prototype is added and taken in hand.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyWeaponOrderCallback : public HeroGoodsOrderCallback {
public:
    static constexpr const char* NAME = "BuyWeaponOrderCallback";
    BuyWeaponOrderCallback() = default;
    explicit BuyWeaponOrderCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyWeaponOrderCallback>(*this); }

protected:
    int AcceptedKind() const override { return CT_WEAPON; }
    const char* GoodsWord() const override { return "weapon"; }
    const char* ExpectedWord() const override { return "weapon"; }
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
