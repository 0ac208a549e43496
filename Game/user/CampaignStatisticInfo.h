#pragma once
// One campaign's entry in a player's profile: the campaign's name as the campaign graph spells it
// (the entry's key), the id of the run, whether the campaign was completed, and its level states.
// The entry is the "campaign" block of the profile's "campaigns" block.
//
// The heroes carried between missions and the crowns won are kept here too once the game can
// capture them; until then their blocks in a profile are passed over when read.
#include <string>
#include <string_view>

#include "Game/Campaigns/LevelStateInfo.h"
#include "StdLibrary/Std/UID.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

class CampaignStatisticInfo {
public:
    // A new entry names a new run of its campaign: it gets a fresh id.
    CampaignStatisticInfo();
    explicit CampaignStatisticInfo(std::string_view campaignName);

    // The items of the "campaign" block: "name", "id" ("{%08X %08X %08X %08X}"), "completed", and
    // one block "level" per level state ("name", "last_complete_result", "hidden" when hidden).
    void Store(xIo::xSdl::eWriter& writer) const;
    // Reads the items of the block the reader stands in, in any order, and leaves the block.
    // Unknown items are passed over; an id that does not parse is the null id, and an entry
    // without one keeps its own. A level block whose name matches a state already read (case
    // ignored) replaces it, spelling included. A profile is player data: more level states than a
    // campaign has room for, or a value of the wrong type, throws xIo::xSdl::EFormat naming the
    // file, line and column, and the entry is left as it was.
    void Load(xIo::xSdl::eReader& reader);

    std::string name;
    StdLib::UID id;
    bool completed = false;
    Campaigns::LevelStateList levels;
};

}  // namespace Game
