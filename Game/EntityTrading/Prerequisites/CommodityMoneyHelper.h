#pragma once
// A good that waits for gold: allowed while the kingdom holds at least "gold" (the entity's
// kingdom; without an entity the current player's, and with no current player it is allowed).
// Saved as {gold {value 100.0}}.
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/EntityTrading/Prerequisites/CommodityParamHelper.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class CommodityMoneyHelper : public CommodityParamHelper<float> {
public:
    static constexpr const char* KEY = "gold";
    CommodityMoneyHelper() : CommodityParamHelper<float>(KEY, "gold", 0.0f) {}

    float GetGold() const { return Param().Get(); }
    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    void GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const;
    // The page; a negative gold is reported and becomes 0.
    void MoneyPage();
};

}  // namespace Game::Trading
