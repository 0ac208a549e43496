#pragma once
// A good that waits for a won quest of the mission ("helper/quests"). An empty id, or a single
// blank, waits for nothing; an id that names no quest is logged and never allows. Saved as
// {quest_id {value "q1"}}.
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/EntityTrading/Prerequisites/CommodityParamHelper.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class CommodityQuestHelper : public CommodityParamHelper<string> {
public:
    static constexpr const char* KEY = "quest_id";
    CommodityQuestHelper();

    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    void GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const;
};

}  // namespace Game::Trading
