/*
 * Records how each kingdom's mission ended and what brought that end about. Events enter through
 * HandleEvent, which passes announcements to Announce and finished quests to QuestFinished. The
 * two share the lists of ends and last quests, because the quest's event may come before or after
 * the announcement it caused: Announce looks back through the quests, and QuestFinished looks back
 * through the ends of the same quant. Saving writes both lists, while loading and the early check
 * go through one parser, ReadBlock.
 */
#include "Game/TriggersSystem/Commands/System/MissionEnds.h"

#include <algorithm>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/QuestManagement/SC_Quest.h"
#include "Game/TriggersSystem/Commands/System/SC_WinMission.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/Triggers.h"

namespace Game::TriggerSystem {

namespace {

constexpr const char* END = "end";
constexpr const char* QUEST = "quest";
constexpr const char* CAUSE_TRIGGER = "trigger";
constexpr const char* CAUSE_QUEST = "quest";

// The running mission trigger whose commands end a mission: the one running "Win mission" or
// "Lose mission" now. Empty when none is.
string RunningEndTrigger() {
    // Triggers are searched in list order and the first match wins. The result is only meaningful
    // while the announcement is being handled, since the test is whether a trigger is running at
    // that moment.
    const xHelper::eTriggers* triggers = xHelper::eTriggers::Get();
    if (!triggers) return {};
    for (int i = 0; i < triggers->Count(); ++i) {
        const xHelper::eTrigger* trigger = triggers->Trigger(i);
        if (!trigger || !trigger->Running()) continue;
        std::string commands = trigger->CommandsText();
        // The command text is lowered because the searched words are in lower case: "Win_Mission"
        // in the text is found as "win_mission".
        StdLib::ToLower(commands);
        if (commands.find("win_mission") != std::string::npos || commands.find("lose_mission") != std::string::npos)
            return trigger->Name();
    }
    return {};
}

// Holds the parsed lists until the whole block has been read, so that LoadFrom can move them in
// together.
struct eRead {
    std::vector<MissionEnds::eEnd> ends;
    std::vector<MissionEnds::eQuest> quests;
};

// The block's items, each checked; nothing is taken over yet, so a fault leaves the record as it was.
eRead ReadBlock(xIo::xSdl::eReader& reader) {
    eRead read;
    reader.ListItems({END, QUEST});
    reader.WalkKnown(MissionEnds::NAME, [&](xIo::xSdl::eReaderIterator& it) {
        // Only named items inside the block matter; the walk's first and last steps and unnamed
        // items carry no record.
        if (it.First() || it.Last() || !it.Named()) return;
        xIo::xSdl::eReader& r = it.reader;
        if (it.Token() == END) {
            it.consumed = 1;
            MissionEnds::eEnd end;
            // Read with the same unsigned type that StoreTo writes, then copied into the field.
            unsigned int clock = 0;
            r >> end.kingdom >> end.won >> clock;
            end.clock = clock;
            // The cause is optional: StoreTo writes nothing after the clock for an end without
            // one, and such an end keeps cause NONE and an empty name.
            if (!r.End()) {
                const string kind = r.GetString();
                if (kind == CAUSE_TRIGGER)
                    end.cause = MissionEnds::eCause::TRIGGER;
                else if (kind == CAUSE_QUEST)
                    end.cause = MissionEnds::eCause::QUEST;
                else
                    r.Fail("the cause of a mission's end is a \"trigger\" or a \"quest\", found \"" + kind + "\"");
                r >> end.name;
            }
            // One end per kingdom is the rule Announce keeps by replacing, so a second one cannot
            // come from StoreTo. The new end is compared before it is added, or it would match
            // itself.
            for (const MissionEnds::eEnd& before : read.ends)
                if (before.kingdom == end.kingdom) r.Fail("the end of the kingdom \"" + end.kingdom + "\" given twice");
            read.ends.push_back(std::move(end));
        } else if (it.Token() == QUEST) {
            it.consumed = 1;
            MissionEnds::eQuest quest;
            r >> quest.kingdom >> quest.won >> quest.name;
            // The key here is kingdom and result together: one won and one lost quest for the same
            // kingdom are both accepted.
            for (const MissionEnds::eQuest& before : read.quests)
                if (before.kingdom == quest.kingdom && before.won == quest.won)
                    r.Fail("the last quest the kingdom \"" + quest.kingdom + "\" " + (quest.won ? "won" : "lost") + " given twice");
            read.quests.push_back(std::move(quest));
        }
    });
    return read;
}

}  // namespace

MissionEnds::MissionEnds() {
    SetHandler(eAtom_Win_Mission::EV_KINGDOM_WON, true);
    SetHandler(eAtom_Win_Mission::EV_KINGDOM_LOST, true);
    SetHandler(SC_Quest::EV_QUEST_FINISHED, true);
}

const xScene::eExtender::eIR_Info& MissionEnds::E_StaticInfo() const { return Utility::SceneExtenderRecord<MissionEnds>(); }

MissionEnds* MissionEnds::Get() { return Utility::FindSceneExtender<MissionEnds>(); }

// The parsed lists are dropped; only the checks made on the way count, and they are the same ones
// LoadFrom runs.
void MissionEnds::CheckSavedBlock(xIo::xSdl::eReader& reader) { ReadBlock(reader); }

// The pointer leads into m_ends, so it holds only until the next announcement or load changes that
// list.
const MissionEnds::eEnd* MissionEnds::Find(const string& kingdom) const {
    const auto at = std::find_if(m_ends.begin(), m_ends.end(), [&](const eEnd& end) { return end.kingdom == kingdom; });
    return at == m_ends.end() ? nullptr : &*at;
}

void MissionEnds::HandleEvent(const eEvent& event) {
    // Every peer's scene hears the events of the peer that runs: only that peer's record takes them.
    if (Get() != this) return;
    const int id = event.Id();
    if (id == eAtom_Win_Mission::EV_KINGDOM_WON || id == eAtom_Win_Mission::EV_KINGDOM_LOST) {
        if (const auto* data = event.DataAs<KingdomEventData>())
            Announce(data->descriptor.GetName().str(), id == eAtom_Win_Mission::EV_KINGDOM_WON);
    } else if (id == SC_Quest::EV_QUEST_FINISHED) {
        const auto* data = event.DataAs<QuestFinishedData>();
        // Result 0 is a won quest and 1 a lost one; other results and quests without a kingdom
        // leave the record alone.
        if (data && data->kingdom && (data->result == 0 || data->result == 1))
            QuestFinished(data->kingdom->GetName().str(), data->result == 0, data->name);
    }
}

// The cause is settled here as far as it is known. For example, a quest won at clock 5000 and a
// win announced at 9000 with no ending trigger running give an end with clock 9000, cause QUEST
// and that quest's name.
void MissionEnds::Announce(const string& kingdom, bool won) {
    eEnd end{kingdom, won, eQuantImpl::current, eCause::NONE, RunningEndTrigger()};
    if (!end.name.empty()) {
        end.cause = eCause::TRIGGER;
    } else {
        for (const eQuest& quest : m_quests)
            if (quest.kingdom == kingdom && quest.won == won) {
                // At most one entry can match, since QuestFinished keeps a single quest for each
                // kingdom and result.
                end.cause = eCause::QUEST;
                end.name = quest.name;
            }
    }
    // An earlier end is overwritten in its place, so the list keeps the order in which kingdoms
    // first ended.
    const auto at = std::find_if(m_ends.begin(), m_ends.end(), [&](const eEnd& e) { return e.kingdom == kingdom; });
    if (at == m_ends.end())
        m_ends.push_back(std::move(end));
    else
        *at = std::move(end);
}

// Remembers the quest for later announcements, then corrects an end already announced. With an end
// at clock 12000, a matching quest finishing while the clock is still 12000 becomes its cause; one
// finishing at a later clock value does not.
void MissionEnds::QuestFinished(const string& kingdom, bool won, const string& name) {
    const auto at = std::find_if(m_quests.begin(), m_quests.end(), [&](const eQuest& q) { return q.kingdom == kingdom && q.won == won; });
    if (at == m_quests.end())
        m_quests.push_back({kingdom, won, name});
    else
        at->name = name;
    // The quest's reaction ran first: the end it announced in this quant was the quest's.
    for (eEnd& end : m_ends)
        if (end.kingdom == kingdom && end.won == won && end.clock == eQuantImpl::current && end.cause != eCause::TRIGGER) {
            // Only a trigger's claim is protected: an end already credited to an earlier quest by
            // Announce passes to the one that finished now.
            end.cause = eCause::QUEST;
            end.name = name;
        }
}

void MissionEnds::StoreTo(xIo::xSdl::eWriter& writer, int) {
    using xIo::xSdl::endl;
    for (const eEnd& end : m_ends) {
        writer[END] << end.kingdom << end.won << static_cast<unsigned int>(end.clock);
        // Cause and name are written together or not at all, which is what the optional part of
        // ReadBlock expects.
        if (end.cause != eCause::NONE) writer << string(end.cause == eCause::TRIGGER ? CAUSE_TRIGGER : CAUSE_QUEST) << end.name;
        writer << endl;
    }
    for (const eQuest& quest : m_quests) writer[QUEST] << quest.kingdom << quest.won << quest.name << endl;
}

void MissionEnds::LoadFrom(xIo::xSdl::eReader& reader, int) {
    // Parsed into a local first; both members are then replaced as a whole, not merged with what
    // was there.
    eRead read = ReadBlock(reader);
    m_ends = std::move(read.ends);
    m_quests = std::move(read.quests);
}

}  // namespace Game::TriggerSystem
