#pragma once
// A good that waits for heroes: allowed once the guilds of the kingdom (the entity's; without an
// entity, the current player's when asked for) house at least "heroes count" heroes. A kingdom
// without buildings never passes, not even for 0. Saved as {count {value 2}}.
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/EntityTrading/Prerequisites/CommodityParamHelper.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class CommodityHeroesHelper : public CommodityParamHelper<int> {
public:
    static constexpr const char* KEY = "count";
    CommodityHeroesHelper() : CommodityParamHelper<int>(KEY, "heroes count", 0) {}

    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    void GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const;
};

}  // namespace Game::Trading
