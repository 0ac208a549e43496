/*
 * Merges two changed copies of a profile against their common base: a value that mine changed
 * wins, otherwise the one in theirs stands. MergeProfileChanges settles the strings and hands the
 * statistics to MergeCampaignChanges, which takes a campaign whole from one side where it can.
 * Only when both sides changed the same run does it go down into MergeEntry, and from there into
 * MergeRecords. The inputs are read only; each result is built in a value of its own.
 */
#include "Game/user/ProfileMerge.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "StdLibrary/Std/StringCase.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// A record as its block is written: two records are the same when they write the same.
template <class Record>
std::string TextOf(const Record& record) {
    xIo::eMemoryStream stream;
    {
        // The inner scope destroys the writer before the stream's content is taken.
        xIo::xSdl::eWriter writer(stream);
        record.Store(writer);
        writer.Close();
    }
    return stream.Take();
}

template <class Record>
bool Same(const Record* a, const Record* b) {
    // A null stands for an absent record: two absent ones are the same, an absent and a present
    // one differ. That is how additions and removals count as changes below.
    if (!a || !b) return a == b;
    return TextOf(*a) == TextOf(*b);
}

const std::string& Pick(const std::string& base, const std::string& mine, const std::string& theirs) {
    // With base "a", mine "a" and theirs "b" the result is "b"; with mine "c" it is "c", so a
    // conflict goes to mine. Clearing a string counts as a change too.
    return mine != base ? mine : theirs;
}

const Campaigns::LevelStateInfo* FindLevel(const Campaigns::LevelStateList& levels, const std::string& name) {
    for (const Campaigns::LevelStateInfo& state : levels)
        if (StdLib::EqualsIgnoringCase(state.name, name)) return &state;
    return nullptr;
}

bool SameLevel(const Campaigns::LevelStateInfo* a, const Campaigns::LevelStateInfo& b) {
    // The names are compared with case here although FindLevel ignores it, so a level respelled
    // only in case counts as changed.
    return a && a->name == b.name && a->lastCompleteResult == b.lastCompleteResult && a->hidden == b.hidden;
}

// The records (lords by mission, crowns by name) of theirs, with those this run added or changed
// put in and those it removed (and theirs kept as they were) taken out.
template <class Record, class Key>
std::vector<Record> MergeRecords(const std::vector<Record>& base, const std::vector<Record>& mine, const std::vector<Record>& theirs,
                                 Key key, std::size_t capacity) {
    const auto find = [&key](const std::vector<Record>& records, const auto& wanted) -> const Record* {
        const auto at = std::find_if(records.begin(), records.end(), [&](const Record& r) { return key(r) == wanted; });
        return at == records.end() ? nullptr : &*at;
    };
    std::vector<Record> merged = theirs;
    for (const Record& record : mine) {
        // A record unchanged since base leaves theirs alone, even where theirs has removed it.
        if (Same(find(base, key(record)), &record)) continue;
        auto at = std::find_if(merged.begin(), merged.end(), [&](const Record& r) { return key(r) == key(record); });
        // A replacement needs no room, so it goes in even when the list is full; a new record is
        // dropped then.
        if (at != merged.end()) *at = record;
        else if (merged.size() < capacity) merged.push_back(record);
    }
    for (const Record& record : base) {
        if (find(mine, key(record))) continue;
        auto at = std::find_if(merged.begin(), merged.end(), [&](const Record& r) { return key(r) == key(record); });
        // If base holds a lord that mine removed and theirs altered, the altered one stays.
        if (at != merged.end() && Same(&*at, &record)) merged.erase(at);
    }
    return merged;
}

// One campaign's entry that both runs changed in the same run of the campaign.
CampaignStatisticInfo MergeEntry(const CampaignStatisticInfo* base, const CampaignStatisticInfo& mine, const CampaignStatisticInfo& theirs) {
    // Without a base entry the comparison runs against an empty one of the same name and id, so
    // each level, lord and crown in mine counts as added.
    const CampaignStatisticInfo none = [&] {
        CampaignStatisticInfo empty(mine.name);
        empty.id = mine.id;
        return empty;
    }();
    const CampaignStatisticInfo& was = base ? *base : none;
    CampaignStatisticInfo merged = theirs;
    if (mine.completed != was.completed) merged.completed = mine.completed;
    for (const Campaigns::LevelStateInfo& state : mine.levels) {
        if (SameLevel(FindLevel(was.levels, state.name), state)) continue;
        bool placed = false;
        for (Campaigns::LevelStateInfo& known : merged.levels)
            if (StdLib::EqualsIgnoringCase(known.name, state.name)) {
                known = state;
                placed = true;
            }
        if (!placed && !merged.levels.Full()) merged.levels.Add(state);
    }
    merged.lords = MergeRecords(was.lords, mine.lords, theirs.lords, [](const LordRecord& r) { return r.mission; },
                                CampaignStatisticInfo::kMaxLords);
    merged.crowns = MergeRecords(was.crowns, mine.crowns, theirs.crowns, [](const CrownRecord& r) { return r.name; },
                                 CampaignStatisticInfo::kMaxCrowns);
    return merged;
}

}  // namespace

CampaignStatistics MergeCampaignChanges(const CampaignStatistics& base, const CampaignStatistics& mine, const CampaignStatistics& theirs) {
    // Theirs' campaigns in their order, then the ones this run alone has.
    std::vector<std::string> names;
    // The order decides who gets a place under the campaign limit below: theirs' campaigns come
    // first.
    for (const CampaignStatistics* statistics : {&theirs, &mine, &base})
        for (int i = 0; i < statistics->Count(); ++i)
            if (std::find(names.begin(), names.end(), statistics->At(i).name) == names.end()) names.push_back(statistics->At(i).name);
    CampaignStatistics merged;
    for (const std::string& name : names) {
        const CampaignStatisticInfo* was = base.FindCampaign(name);
        const CampaignStatisticInfo* mineEntry = mine.FindCampaign(name);
        const CampaignStatisticInfo* theirsEntry = theirs.FindCampaign(name);
        std::optional<CampaignStatisticInfo> entry;
        // Mine left the campaign alone, so theirs decides, including its removal: entry then stays
        // empty.
        if (Same(mineEntry, was)) {
            if (theirsEntry) entry = *theirsEntry;
        } else if (Same(theirsEntry, was) || !theirsEntry) {
            if (mineEntry) entry = *mineEntry;
        } else if (!mineEntry) {
            // Mine removed a campaign that theirs changed; the change outweighs the removal.
            entry = *theirsEntry;
        } else if (mineEntry->id != theirsEntry->id) {
            entry = *mineEntry;
        } else {
            entry = MergeEntry(was, *mineEntry, *theirsEntry);
        }
        // No entry means that one side removed the campaign and the other had not changed it, or
        // that both removed it.
        if (!entry) continue;
        // A profile holds two campaigns: a third added by one run while the other added another
        // cannot be kept (the game has no third to play).
        if (merged.Count() >= CampaignStatistics::kMaxCampaigns) continue;
        *merged.FindOrAddCampaign(name) = *entry;
    }
    return merged;
}

ProfileContents MergeProfileChanges(const ProfileContents& base, const ProfileContents& mine, const ProfileContents& theirs) {
    ProfileContents merged;
    merged.statistics = MergeCampaignChanges(base.statistics, mine.statistics, theirs.statistics);
    // Each string is settled on its own, so the nick may come from one run and the email from the
    // other.
    merged.nick = Pick(base.nick, mine.nick, theirs.nick);
    merged.email = Pick(base.email, mine.email, theirs.email);
    merged.lastSingleSave = Pick(base.lastSingleSave, mine.lastSingleSave, theirs.lastSingleSave);
    merged.lastCampaignSave = Pick(base.lastCampaignSave, mine.lastCampaignSave, theirs.lastCampaignSave);
    return merged;
}

}  // namespace Game
