#pragma once
// A campaign's progress as the player's profile keeps it: per level its name, the result it was
// last completed with and whether it is hidden.
#include <string>

#include "Game/Campaigns/CampaignLimits.h"
#include "StdLibrary/Std/StackArray.h"

namespace Campaigns {

struct LevelStateInfo {
    std::string name;
    int lastCompleteResult = -3;
    bool hidden = false;

    bool operator==(const LevelStateInfo&) const = default;
};

using LevelStateList = StackArray<LevelStateInfo, kMaxLevels>;

}  // namespace Campaigns
