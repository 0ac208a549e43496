#pragma once
// One campaign's entry in a player's profile: the campaign's name as the campaign graph spells it
// (the entry's key), the id of the run, whether the campaign was completed, its level states, the
// heroes carried between its missions (lords, 28 at most) and the crowns won (30 at most). The
// entry is the "campaign" block of the profile's "campaigns" block.
#include <string>
#include <string_view>
#include <vector>

#include "Game/Campaigns/LevelStateInfo.h"
#include "Game/user/LordRecord.h"
#include "StdLibrary/Std/UID.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

class CampaignStatisticInfo {
public:
    static constexpr int kMaxLords = 28;
    static constexpr int kMaxCrowns = 30;

    // A new entry names a new run of its campaign: it gets a fresh id.
    CampaignStatisticInfo();
    explicit CampaignStatisticInfo(std::string_view campaignName);

    // The items of the "campaign" block: "name", "id" ("{%08X %08X %08X %08X}"), "completed",
    // one block "level" per level state ("name", "last_complete_result", "hidden" when hidden),
    // one block "lord" per lord and one block "crown" per crown.
    void Store(xIo::xSdl::eWriter& writer) const;
    // Reads the items of the block the reader stands in, in any order, and leaves the block.
    // An entry without an id keeps its own, and an id that does not parse is the null id. A level
    // block whose name matches a state already read (case ignored) replaces it, spelling included;
    // a lord or crown block replaces the record of its mission or name. Keys a block does not have
    // are passed over. A profile is player data: a key given twice in its block (but the lists:
    // levels, lords, crowns, a lord's actions, items and perks, a crown's missions), more level
    // states than a campaign has room for, a 21st action of a lord, or a value of the wrong type,
    // throws xIo::xSdl::EFormat naming the file, line and column, and the entry is left as it was.
    void Load(xIo::xSdl::eReader& reader);

    // The lord of that mission, appended when missing and fewer than 28 are held; with the list
    // full a new mission gets the last record, which the caller then overwrites.
    LordRecord& FindOrAddLord(const eTag& mission);
    // The same for crowns, 30 at most.
    CrownRecord& FindOrAddCrown(const eTag& crown);
    // Appends, in crown order, the name of every crown not hidden in the mission.
    void CollectCrownsForMission(const eTag& mission, std::vector<eTag>& crowns) const;

    std::string name;
    StdLib::UID id;
    bool completed = false;
    Campaigns::LevelStateList levels;
    std::vector<LordRecord> lords;
    std::vector<CrownRecord> crowns;
};

}  // namespace Game
