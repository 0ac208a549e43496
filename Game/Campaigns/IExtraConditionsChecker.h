#pragma once
// How a level asks about the world outside the campaign model: the owner of the campaign (the
// campaigns manager) answers whether other levels are complete and whether quests are done.
#include "Game/Campaigns/PoolRef.h"

namespace Campaigns {

class IExtraConditionsChecker {
public:
    // `levelName` is a reference into the pool of the asking level's campaign.
    virtual bool IsLevelComplete(StdLib::PoolRef levelName) = 0;
    // `questName` is a reference into the pool of the asking level's campaign.
    virtual bool IsQuestDone(StdLib::PoolRef questName) = 0;

protected:
    // Nothing is deleted through this interface.
    ~IExtraConditionsChecker() = default;
};

}  // namespace Campaigns
