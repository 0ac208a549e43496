#include "Game/user/CampaignStatisticInfo.h"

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
    Campaigns::LevelStateInfo state;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "name") {
            reader >> state.name;
        } else if (item.Token() == "last_complete_result") {
            reader >> state.lastCompleteResult;
        } else if (item.Token() == "hidden") {
            state.hidden = true;
        }
    });
    return state;
}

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
        if (state.hidden) writer["hidden"] << xIo::xSdl::endl;
    }
}

void CampaignStatisticInfo::Load(xIo::xSdl::eReader& reader) {
    // Read whole before anything changes: a refused block leaves the entry as it was.
    CampaignStatisticInfo read = *this;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "name") {
            reader >> read.name;
        } else if (item.Token() == "id") {
            read.id.FromString(reader.GetString().c_str());
        } else if (item.Token() == "completed") {
            reader >> read.completed;
        } else if (item.Token() == "level") {
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            const Campaigns::LevelStateInfo state = LoadLevelState(reader);
            if (Campaigns::LevelStateInfo* known = FindState(read.levels, state.name)) {
                *known = state;
            } else if (read.levels.Full()) {
                // The game never stores more; the list's own overflow would end the program.
                throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                         "more than " + std::to_string(Campaigns::kMaxLevels) +
                                             " level states in campaign \"" + read.name + "\"");
            } else {
                read.levels.Add(state);
            }
        }
    });
    *this = read;
}

}  // namespace Game
