/*
 * Holds one counting record per human kingdom and carries the list to and from the mission's save.
 * Init switches on the three kingdom events, through which HandleEvent adds and removes records;
 * the totals themselves grow inside the records, which subscribe to their own events. Both
 * HandleEvent and LoadIt ask Find before they add anything, so whichever runs first makes a
 * kingdom's record and the other meets it there. Print and Store only walk the finished list.
 */
#include "Game/SaveLoad/GameStatistic.h"

#include <algorithm>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/ToString.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// Init and Destroy both walk this list, so an event added here is switched on and off in step.
constexpr int KINGDOM_EVENTS[] = {GameStatistic::EV_KINGDOM_ADDED, GameStatistic::EV_KINGDOM_LOADED, GameStatistic::EV_KINGDOM_REMOVED};

}  // namespace

GameStatistic* GameStatistic::Get() { return Utility::FindSceneExtender<GameStatistic>(); }

const xScene::eExtender::eIR_Info& GameStatistic::E_StaticInfo() const { return Utility::SceneExtenderRecord<GameStatistic>(); }

// The record stays owned by m_records. Growth of the list does not move it, since each sits behind
// its own pointer, but the result dangles once the kingdom is removed.
KingdomStatistic* GameStatistic::Find(const KingdomDescriptor& kingdom) const {
    for (const auto& record : m_records)
        if (record->kingdom == kingdom) return record.get();
    return nullptr;
}

void GameStatistic::Init() {
    for (int id : KINGDOM_EVENTS) SetHandler(id, true);
}

void GameStatistic::Destroy() {
    for (int id : KINGDOM_EVENTS) SetHandler(id, false);
}

void GameStatistic::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<KingdomEventData>();
    if (!data) return;
    if (event.Id() == EV_KINGDOM_REMOVED) {
        // No test for a human player is needed: a kingdom without a record matches nothing and the
        // list stays as it is.
        std::erase_if(m_records, [&](const auto& record) { return record->kingdom == data->descriptor; });
        return;
    }
    // The kingdoms hold at most 16, so the records never pass that.
    if (data->descriptor.IsHumanPlayer() && !Find(data->descriptor) && static_cast<int>(m_records.size()) < MAX_RECORDS)
        m_records.push_back(std::make_unique<KingdomStatistic>(data->descriptor));
}

void GameStatistic::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    for (const auto& record : m_records) {
        // The block is opened here and not in Save, because LoadIt recognises a record by this
        // name before it hands the inside to Load.
        writer.begb("stat_record");
        record->Save(writer);
        writer.endbl();
    }
}

void GameStatistic::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "stat_record") {
        it.consumed = 1;
        it.reader.ListItem();
        // Made with the default constructor, so it is not subscribed while it loads; a record
        // dropped or merged below never counts an event.
        auto loaded = std::make_unique<KingdomStatistic>();
        loaded->Load(it.reader);
        if (loaded->kingdom.GetName().str().empty()) return;
        // The assignment leaves the existing record's own subscription in place. This comes before
        // the limit check, so with 16 records a repeat of one of them still loads and only a
        // seventeenth kingdom fails.
        if (KingdomStatistic* same = Find(loaded->kingdom)) {
            *same = *loaded;
            return;
        }
        if (static_cast<int>(m_records.size()) >= MAX_RECORDS)
            it.reader.Fail(format("more than %1% game statistic records", MAX_RECORDS).str());
        loaded->Subscribe();
        m_records.push_back(std::move(loaded));
        return;
    }
    xScene::eExtender::LoadIt(it);
}

void GameStatistic::Print() const {
    for (const auto& record : m_records) {
        xConsole::eWriter out(xConsole::MODE_NORMAL);
        out << "Kingom {name = " << record->kingdom.GetName().str() << ", player_kingdom = "
            << (record->kingdom.IsHumanPlayer() ? "1" : "0") << "} " << xConsole::endl;
        out << "Days count == " << ToString(record->days_count) << xConsole::endl;
        out << "Money Count == " << ToString(record->money_count) << xConsole::endl;
        out << "Killed heroes == " << ToString(record->player_heroes) << xConsole::endl;
        out << "Killed enemy heroes" << ToString(record->enemy_heroes) << xConsole::endl;
        out << "Destroyed buildings " << ToString(record->player_buildings) << xConsole::endl;
        out << "Destroyed enemy buildings" << ToString(record->enemy_buildings) << xConsole::endl;
        out << "Killed monsters" << ToString(record->monsters) << xConsole::endl;
    }
}

}  // namespace Game
