#pragma once
// A player's progress in the campaigns: one entry per campaign started, at most two. The profile
// keeps it as its "campaigns" block; the campaigns manager copies level states between the
// campaign graph and these entries.
#include <string_view>

#include "Game/user/CampaignStatisticInfo.h"
#include "StdLibrary/Std/StackArray.h"

namespace Game {

class CampaignStatistics {
public:
    static constexpr int kMaxCampaigns = 2;
    using LordRecord = Game::LordRecord;
    using CrownRecord = Game::CrownRecord;

    // One "campaign" block per entry in entry order, then the console lines "<n> states stored"
    // after each block and "<n> stats stored" at the end.
    void Store(xIo::xSdl::eWriter& writer) const;
    // The blocks Store writes, without its console lines (a comparison is no store).
    void Write(xIo::xSdl::eWriter& writer) const;
    // Reads the items of the block the reader stands in (the "campaigns" block; the whole data
    // at the top level) and leaves it. Each "campaign" block is a fresh entry with a fresh id; a
    // later block of a name already read replaces the earlier entry, and one of a third name is
    // dropped; other items are passed over. A profile is player data: a bad "campaign" block or a
    // syntax error throws xIo::xSdl::EFormat naming the file, line and column, and the statistics
    // stay as they were.
    void Load(xIo::xSdl::eReader& reader);

    // No entries.
    void Clear();

    int Count() const { return m_campaigns.Size(); }
    const CampaignStatisticInfo& At(int index) const { return m_campaigns[index]; }
    CampaignStatisticInfo& At(int index) { return m_campaigns[index]; }

    // The entry of exactly that name, or null.
    CampaignStatisticInfo* FindCampaign(std::string_view name);
    const CampaignStatisticInfo* FindCampaign(std::string_view name) const;
    // That entry, appended with a fresh id when missing. A third name does not fit: it is reported
    // ("Too much campaigns") and gives null, so that progress read from a profile of other
    // campaigns never ends the program.
    CampaignStatisticInfo* FindOrAddCampaign(std::string_view name);
    // Whether an entry has this id.
    bool HasCampaignId(const StdLib::UID& id) const;

private:
    StackArray<CampaignStatisticInfo, kMaxCampaigns> m_campaigns;
};

}  // namespace Game
