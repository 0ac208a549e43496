/*
 * Writes one campaign's progress as named items and nested blocks and reads the same keys back.
 * Load fills a copy of the entry and assigns it to the object only after the whole block has been
 * read, so an exception on the way changes nothing. Levels are matched by name ignoring case,
 * while lords and crowns go through the find-or-add methods, which also cap their lists.
 */
#include "Game/user/CampaignStatisticInfo.h"

#include <algorithm>
#include <string>

#include "Game/Campaigns/CampaignLimits.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {
namespace {

// Reads a "level" block (the reader inside it) and leaves it.
Campaigns::LevelStateInfo LoadLevelState(xIo::xSdl::eReader& reader) {
    // Keys missing from the block leave the defaults of this fresh state, not the values of a
    // state it later replaces.
    Campaigns::LevelStateInfo state;
    reader.WalkKnownOnce("level", [&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "name") {
            reader >> state.name;
        } else if (item.Token() == "last_complete_result") {
            reader >> state.lastCompleteResult;
        } else if (item.Token() == "hidden") {
            // Store writes this key without a value, so its presence alone means true and consumed
            // is set by hand.
            state.hidden = true;
            item.consumed = 1;
        }
    }, {}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
    return state;
}

// Gives a pointer into the list itself, so Load can overwrite the state in place.
Campaigns::LevelStateInfo* FindState(Campaigns::LevelStateList& levels, const std::string& name) {
    for (Campaigns::LevelStateInfo& state : levels)
        if (StdLib::EqualsIgnoringCase(state.name, name)) return &state;
    return nullptr;
}

}  // namespace

CampaignStatisticInfo::CampaignStatisticInfo() { id.Create(); }

CampaignStatisticInfo::CampaignStatisticInfo(std::string_view campaignName) : name(campaignName) { id.Create(); }

void CampaignStatisticInfo::Store(xIo::xSdl::eWriter& writer) const {
    writer["name"] << name;
    writer["id"] << id.ToString();
    writer["completed"] << completed;
    for (const Campaigns::LevelStateInfo& state : levels) {
        xIo::xSdl::eWriter::eBlock block(writer, "level");
        writer["name"] << state.name;
        writer["last_complete_result"] << state.lastCompleteResult;
        // Written only when true, because LoadLevelState takes the mere key as hidden.
        if (state.hidden) writer["hidden"] << xIo::xSdl::endl;
    }
    for (const LordRecord& lord : lords) {
        xIo::xSdl::eWriter::eBlock block(writer, "lord");
        writer << xIo::xSdl::endl;
        lord.Store(writer);
    }
    for (const CrownRecord& crown : crowns) {
        xIo::xSdl::eWriter::eBlock block(writer, "crown");
        writer << xIo::xSdl::endl;
        crown.Store(writer);
    }
}

// Appending can reallocate the vector, so a reference from an earlier call must not be kept across
// this one. With 28 lords held, a 29th mission gets lords[27].
LordRecord& CampaignStatisticInfo::FindOrAddLord(const eTag& mission) {
    for (LordRecord& lord : lords)
        if (lord.mission == mission) return lord;
    if (static_cast<int>(lords.size()) < kMaxLords) return lords.emplace_back(mission);
    return lords.back();
}

// Works like FindOrAddLord, with the same limit on how long the reference lasts.
CrownRecord& CampaignStatisticInfo::FindOrAddCrown(const eTag& crown) {
    for (CrownRecord& record : crowns)
        if (record.name == crown) return record;
    if (static_cast<int>(crowns.size()) < kMaxCrowns) return crowns.emplace_back(crown);
    return crowns.back();
}

// Adds to what out already holds; a caller wanting only these names passes an empty vector.
void CampaignStatisticInfo::CollectCrownsForMission(const eTag& mission, std::vector<eTag>& out) const {
    for (const CrownRecord& crown : crowns)
        if (std::find(crown.hideInMission.begin(), crown.hideInMission.end(), mission) == crown.hideInMission.end())
            out.push_back(crown.name);
}

void CampaignStatisticInfo::Load(xIo::xSdl::eReader& reader) {
    // Read whole before anything changes: a refused block leaves the entry as it was.
    CampaignStatisticInfo read = *this;
    reader.WalkKnownOnce("campaign", [&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "name") {
            reader >> read.name;
        } else if (item.Token() == "id") {
            // Text not in the id's braced form gives the null id.
            read.id.FromString(reader.GetString().c_str());
        } else if (item.Token() == "completed") {
            reader >> read.completed;
        } else if (item.Token() == "level") {
            // Taken before the block is read, so that the error for too many levels points at its
            // start and not past its end.
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            const Campaigns::LevelStateInfo state = LoadLevelState(reader);
            // Looked up before the capacity check, so a repeated level still replaces its state
            // when the list is full.
            if (Campaigns::LevelStateInfo* known = FindState(read.levels, state.name)) {
                *known = state;
            } else if (read.levels.Full()) {
                // The game never stores more; the list's own overflow would end the program.
                throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                         "more than " + std::to_string(Campaigns::kMaxLevels) +
                                             " level states in campaign " + xIo::xSdl::Quoted(read.name));
            } else {
                read.levels.Add(state);
            }
        } else if (item.Token() == "lord") {
            LordRecord lord = LordRecord::Load(reader);
            // std::move is only a cast, so lord.mission is still intact for the lookup; the
            // contents move when the assignment runs.
            read.FindOrAddLord(lord.mission) = std::move(lord);
        } else if (item.Token() == "crown") {
            CrownRecord crown = CrownRecord::Load(reader);
            read.FindOrAddCrown(crown.name) = std::move(crown);
        }
    }, {"level", "lord", "crown"}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
    *this = read;
}

}  // namespace Game
