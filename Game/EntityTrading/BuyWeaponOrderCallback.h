#pragma once
// Arms the buyer with the bought weapon: his first weapon goes, and with it every enchant of his
// equipment but the static ones (type 8), also when he carried no weapon; then a copy of the weapon
// collection's prototype is added and taken in hand.
#include "Game/EntityTrading/BuyerOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"

namespace Game::Trading {

class BuyWeaponOrderCallback : public HeroGoodsCallback<BuyWeaponOrderCallback> {
public:
    static constexpr const char* NAME = "BuyWeaponOrderCallback";
    static constexpr int KIND = CT_WEAPON;
    static constexpr const char* GOODS_WORD = "weapon";
    static constexpr const char* EXPECTED_WORD = "weapon";
    using HeroGoodsCallback::HeroGoodsCallback;

protected:
    bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) override;
};

}  // namespace Game::Trading
