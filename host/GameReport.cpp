/*
 * Turns the state of the running game into lines of text, and keeps what is heard of a match until
 * the host asks for it. The minute line and the kingdom tables hold nothing between calls: they
 * look the game's singletons up again each time and leave out, or give a default for, what is not
 * there. Both count buildings, units and kills through the same helpers. MatchWatch works the
 * other way round: events and the event log's listener fill its fields, the Take and Tell calls
 * each hand a thing out once, and a new scene clears them all.
 */
#include "host/GameReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Task/Task.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/QuestManagement/SC_Quest.h"
#include "Game/TriggersSystem/Commands/System/MissionEnds.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "Localization/LocalizerText.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Host {
namespace {

// printf into a string; the texts here are short.
template <class... Args>
std::string Format(const char* format, Args... args) {
    char buffer[256];
    // snprintf returns the length the whole text needs, not what fitted, so the length is cut to
    // the 255 characters the buffer can hold: a text of 300 gives n = 300 and keeps its first 255.
    // A negative n is a format error and gives an empty string.
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return n < 0 ? std::string() : std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// The kingdom the report follows: the current player's, else the first.
const Game::Kingdom* FollowedKingdom() {
    // A missing player manager and a manager without a current kingdom both fall through to the
    // first kingdom; null is left for a game with no kingdoms.
    if (const Game::PlayerManager* players = Game::PlayerManager::Get())
        if (const Game::Kingdom* kingdom = players->GetCurrentKingdom()) return kingdom;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    return kingdoms && kingdoms->Count() > 0 ? kingdoms->GetKingdomAt(0) : nullptr;
}

// Buildings are matched by the kingdom's name in the entity's tag, units further down by its
// descriptor. Each entity returned has a Game::Building, which KingdomTables relies on when it
// uses FromEntity without a check.
std::vector<const xEntity::eEntity*> BuildingsOf(const Game::Kingdom& kingdom) {
    std::vector<const xEntity::eEntity*> buildings;
    const Game::BuildingObserver* observer = Game::BuildingObserver::Get();
    if (!observer) return buildings;
    for (const xEntity::eEntity* entity : observer->GetBuildings())
        if (entity && Game::Building::FromEntity(entity) && Game::KingdomTagOf(entity) == kingdom.GetName())
            buildings.push_back(entity);
    return buildings;
}

// The kingdom's living units: its heroes, and the others.
void UnitsOf(const Game::Kingdom& kingdom, std::vector<const xEntity::eEntity*>& heroes,
             std::vector<const xEntity::eEntity*>& others) {
    // Both vectors are appended to and not cleared, so a caller passes empty ones. Without an
    // observer, or a unit list for this kingdom, they stay as they were.
    const Game::UnitsObserver* observer = Game::UnitsObserver::Get();
    const Utility::EntitySmartVector* units = observer ? observer->Units(kingdom.GetDescriptor()) : nullptr;
    if (!units) return;
    for (const xEntity::eEntity* unit : *units) {
        if (!unit) continue;
        (Game::EntityClasses::IsHero(unit) ? heroes : others).push_back(unit);
    }
}

// The enemy monsters the kingdom has killed, when its game statistics count them (a kingdom a
// human plays); -1 otherwise.
int MonstersKilled(const Game::Kingdom& kingdom) {
    const Game::GameStatistic* statistic = Game::GameStatistic::Get();
    const Game::KingdomStatistic* record = statistic ? statistic->Find(kingdom.GetDescriptor()) : nullptr;
    // The -1 keeps "not counted" apart from a true 0: Count prints the first as "-" and the second
    // as "0".
    return record ? record->monsters : -1;
}

std::string Count(int n) { return n < 0 ? std::string("-") : std::to_string(n); }

float Gold(const Game::Kingdom& kingdom) { return kingdom.Get(Game::TreasureKeeper::MONEY); }

std::string Quests() {
    int active = 0, won = 0, lost = 0;
    if (const Game::Quests* quests = Game::Quests::Get()) {
        for (int i = 0; i < quests->Count(); ++i) {
            const Game::SC_Quest* quest = quests->Quest(i);
            if (!quest) continue;
            // Victory and defeat are tested first, so a finished quest does not count as active
            // even if it is still launched. A quest not yet launched, or turned off, is in none of
            // the three numbers, and their sum can be less than the number of quests.
            if (quest->State() == Game::SC_Quest::QS_VICTORY) ++won;
            else if (quest->State() == Game::SC_Quest::QS_DEFEAT) ++lost;
            else if (quest->Launched() && !quest->TurnedOff()) ++active;
        }
    }
    return Format("quests %d active, %d won, %d lost", active, won, lost);
}

// What the hero is doing: the type of the innermost active task (the behaviour's display name is a
// text key, "Empty task name ..." where the texts name no task); "none" when idle.
std::string CurrentTask(const Game::AI::Behaviour& behaviour) {
    const Game::AI::Task* innermost = nullptr;
    // Goes down from the behaviour's current task and stops at the first inactive one, so the last
    // active task is kept: with A and B active and C inside B inactive, the name is B's.
    for (const Game::AI::Task* task = behaviour.GetCurrentTask(); task && task->IsActive(); task = task->GetCurrentTask())
        innermost = task;
    return innermost ? innermost->GetTypeName() : "none";
}

std::string HeroLine(const xEntity::eEntity& hero) {
    // The temporary string behind c_str() lives until the whole statement ends, so it is still
    // valid while Format reads it. Health, purse and task are added below only when the hero has
    // them, each with its own leading blanks.
    std::string line = Format("      %-20s level %d", (std::string(hero.RawId().c_str()) + " " + std::to_string(hero.Id().Value())).c_str(),
                              Game::Level::GetEntityLevel(&hero));
    if (const Game::Health* health = Game::FindExtender<Game::Health>(&hero))
        line += Format("  health %.0f/%.0f", static_cast<double>(health->GetValue()), static_cast<double>(health->GetMax()));
    const Game::Unit* unit = Game::Unit::FromEntity(&hero);
    if (unit && unit->PersonalCard())
        line += Format("  purse %.1f", static_cast<double>(unit->PersonalCard()->Keeper().Get(Game::TreasureKeeper::MONEY)));
    if (const Game::AI::Behaviour* behaviour = Game::AI::Behaviour::Find(&hero)) line += "  task " + CurrentTask(*behaviour);
    return line + "\n";
}

// The name of the current player's kingdom, or empty.
std::string PlayerKingdomName() {
    const Game::PlayerManager* players = Game::PlayerManager::Get();
    const Game::Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    return kingdom ? std::string(kingdom->GetName().c_str()) : std::string();
}


// How the game's record tells an end's cause: ` (trigger "landed")`, ` (quest "Clear the lair")`, or
// empty when none is.
std::string CauseText(const Game::TriggerSystem::MissionEnds::eEnd& end) {
    using eCause = Game::TriggerSystem::MissionEnds::eCause;
    if (end.cause == eCause::TRIGGER) return " (trigger \"" + end.name + "\")";
    // A quest's name goes through PlainText because it may hold a text key or tags; a trigger's
    // name is shown as it is.
    if (end.cause == eCause::QUEST) return " (quest \"" + PlainText(end.name) + "\")";
    return {};
}

// The events MatchWatch hears.
constexpr int kEvents[] = {GameStates::evAftermath.id, xScene::EV_NEW_SCENE, Game::UnitDeath::EV_UNIT_REVIVED};

}  // namespace

std::string PlainText(const std::string& text) {
    // Starts as a copy of the input, so that without a localizer the raw text is still cleaned of
    // tags and blanks. For example "<b>Clear</b>  the lair" becomes "Clear the lair": the first
    // tag adds no blank because nothing stands before it, the second adds one, and the two blanks
    // after it are dropped.
    std::string resolved = text;
    if (Localization::LocalizerText* localizer = Game::GetLocalizerText()) localizer->LocalizeText(text, resolved);
    std::string plain;
    bool inTag = false;
    for (const char c : resolved) {
        if (inTag) {
            // Everything up to the next '>' is skipped, so a '<' that is never closed drops the
            // rest of the text.
            inTag = c != '>';
            continue;
        }
        // A tag parts what stands on its sides, as the interface's blocks are laid apart.
        if (c == '<') {
            inTag = true;
            if (!plain.empty() && plain.back() != ' ') plain += ' ';
            continue;
        }
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        // Blanks at the start, and those after another blank, are dropped; tabs and line ends
        // count as blanks, which keeps the result on one line.
        if (blank && (plain.empty() || plain.back() == ' ')) continue;
        plain += blank ? ' ' : c;
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

MatchWatch::MatchWatch() {
    for (const int id : kEvents) SetHandler(id, true);
    // The listener holds `this`, so the watch must stay at one address while it is set; that is
    // why the class cannot be copied. Entries are made plain as they arrive, with the localization
    // of that moment.
    Game::Ui::EventLogPanel::SetListener([this](const Game::Ui::IEventLogAction& entry) { m_log.push_back(PlainText(entry.GetText())); });
}

MatchWatch::~MatchWatch() {
    // The listener goes first, as it would otherwise point at a destroyed watch; the handlers then
    // go by the same list that set them.
    Game::Ui::EventLogPanel::SetListener(nullptr);
    for (const int id : kEvents) SetHandler(id, false);
}

void MatchWatch::Forget() {
    m_result.reset();
    m_log.clear();
    m_ended = false;
    m_final = Result{};
    m_overTold = false;
}

void MatchWatch::HandleEvent(const eEvent& event) {
    const int id = event.Id();
    // Tested before m_ended, or a watch whose mission had ended would never start over for the
    // next scene.
    if (id == xScene::EV_NEW_SCENE) {
        Forget();
        return;
    }
    // After the end a second after-match cannot replace the first result, and a late revival is
    // not told. The event log's listener does not pass through here, so its entries are still
    // kept.
    if (m_ended) return;
    if (id == Game::UnitDeath::EV_UNIT_REVIVED) {
        // The event log tells a hero's fall; his return, after a resurrection the player bought
        // a step earlier, is told here.
        const auto* data = event.DataAs<xEntity::eEntityEventData>();
        const xEntity::eEntity* hero = data ? data->Entity() : nullptr;
        const std::string player = PlayerKingdomName();
        // The test for an empty player name keeps a hero without a kingdom tag from matching when
        // there is no current player.
        if (hero && Game::EntityClasses::IsHero(hero) && !player.empty() && std::string(Game::KingdomTagOf(hero).c_str()) == player)
            m_log.push_back("A hero has risen: " + PlainText(Game::Ui::EntityLogName(hero)));
        return;
    }
    if (id == GameStates::evAftermath.id) {
        const auto* data = event.DataAs<xScene::eIntEventData>();
        // A value of 0 is a win and any other a loss; an event without data counts as a win.
        const bool won = !data || data->value == 0;
        m_ended = true;
        // How the end came is the game's record (kept by a save made before the after-match).
        const std::string player = PlayerKingdomName();
        const Game::TriggerSystem::MissionEnds* ends = Game::TriggerSystem::MissionEnds::Get();
        const Game::TriggerSystem::MissionEnds::eEnd* end = ends && !player.empty() ? ends->Find(player) : nullptr;
        // The record is used only if it agrees with the event on who won. Its clock is when the
        // end was announced, which can be earlier than now; otherwise the cause stays empty and
        // the current clock is taken.
        if (end && end->won == won) {
            m_result = Result{player, won, CauseText(*end), end->clock};
        } else {
            m_result = Result{player, won, {}, eQuantImpl::current};
        }
        // A second copy is needed because TakeResult empties m_result, while TellOver may be asked
        // later.
        m_final = *m_result;
    }
}

std::optional<MatchWatch::Result> MatchWatch::TellOver() {
    if (!m_ended || m_overTold) return std::nullopt;
    m_overTold = true;
    return m_final;
}

std::optional<MatchWatch::Result> MatchWatch::TakeResult() {
    std::optional<Result> result;
    // The swap leaves m_result empty, so the next call returns nothing; Ended() still answers
    // true.
    result.swap(m_result);
    return result;
}

std::vector<std::string> MatchWatch::TakeLogEntries() {
    std::vector<std::string> entries;
    entries.swap(m_log);
    return entries;
}

std::string ResultLine(const MatchWatch::Result& result, uint64_t minute) {
    // The cause brings its own leading blank, so an empty one leaves no gap before "at minute".
    return "result: " + (result.kingdom.empty() ? std::string("no kingdom") : result.kingdom) + (result.won ? " won" : " lost") +
           result.cause + " at minute " + std::to_string(minute) + "\n";
}

std::string OverLine(const MatchWatch::Result& result) {
    return "the mission is over (" + (result.kingdom.empty() ? std::string("no kingdom") : result.kingdom) + (result.won ? " won" : " lost") +
           "): no more minutes are played\n";
}

// The division rounds down, so a boundary belongs to the minute it opens: 59999 ms gives 1, 60000
// gives 2 and 150000 gives 3.
uint64_t MinuteAt(uint64_t gameMs) { return gameMs / kMinuteMs + 1; }

std::string MinuteLine(uint64_t minute) {
    const Game::DaysCounter* days = Game::DaysCounter::Get();
    std::string line = Format("minute %llu (day %d):", static_cast<unsigned long long>(minute), days ? days->GetDaysCount() : 0);
    if (const Game::Kingdom* kingdom = FollowedKingdom()) {
        std::vector<const xEntity::eEntity*> heroes, others;
        UnitsOf(*kingdom, heroes, others);
        line += Format(" %s gold %.0f, buildings %zu, heroes %zu, monsters killed %s, flags %d;", kingdom->GetName().c_str(),
                       static_cast<double>(Gold(*kingdom)), BuildingsOf(*kingdom).size(), heroes.size(),
                       Count(MonstersKilled(*kingdom)).c_str(), kingdom->GetFlagCount());
    } else {
        line += " no kingdom;";
    }
    // The quests belong to no kingdom here, so they are told even when the line says "no kingdom".
    return line + " " + Quests() + "\n";
}

namespace {

// The buildings of its own the kingdom lost, as its record of the game statistics counts them; 0
// without a record (only human kingdoms have one).
int BuildingsLost(const Game::Kingdom& kingdom) {
    const Game::GameStatistic* statistics = Game::GameStatistic::Get();
    if (!statistics) return 0;
    // Finds the record by the kingdom's name. No record and no losses both give 0, and
    // KingdomTables prints no line for either.
    for (const auto& record : statistics->Records())
        if (record->kingdom.GetName() == kingdom.GetName()) return record->player_buildings;
    return 0;
}

}  // namespace

std::string KingdomTables() {
    std::string text;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    if (!kingdoms) return text;
    const Game::PlayerManager* players = Game::PlayerManager::Get();
    const Game::Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    for (const auto& owned : kingdoms->List()) {
        const Game::Kingdom& kingdom = *owned;
        text += Format("kingdom %s%s: gold %.0f, flags %d, monsters killed %s\n", kingdom.GetName().c_str(),
                       &kingdom == current ? " (current player)" : "", static_cast<double>(Gold(kingdom)),
                       kingdom.GetFlagCount(), Count(MonstersKilled(kingdom)).c_str());

        // Buildings by type, upgrade and whether they are still being built, in type order.
        const std::vector<const xEntity::eEntity*> buildings = BuildingsOf(kingdom);
        // The key is type, upgrade and work, and the map's order sorts the lines by them in turn.
        // Two finished guilds at upgrade 0 and a third being built give two lines, "x2" and then
        // "x1  building".
        std::map<std::tuple<std::string, int, int>, int> groups;
        for (const xEntity::eEntity* entity : buildings) {
            const Game::Building* building = Game::Building::FromEntity(entity);
            // This number is also the index into kWork below, so the two must change together. A
            // building under construction is shown as that, whatever IsUpgrading says.
            const int work = building->IsBuilding() ? 1 : building->IsUpgrading() ? 2 : 0;
            ++groups[{entity->RawId().c_str(), building->GetCurrentUpgrade(), work}];
        }
        text += Format("    buildings: %zu\n", buildings.size());
        for (const auto& [key, count] : groups) {
            const auto& [type, upgrade, work] = key;
            static const char* const kWork[] = {"", "  building", "  upgrading"};
            text += Format("      %-20s upgrade %d  x%d%s\n", type.c_str(), upgrade, count, kWork[work]);
        }
        // The kingdom's own losses as its game statistics count them (saved with the game, so a
        // resumed game tells them as the straight one does); a human kingdom's only.
        if (const int lost = BuildingsLost(kingdom); lost > 0)
            text += Format("    buildings lost: %d%s\n", lost, buildings.empty() ? ", none left standing" : "");

        // Declared anew for each kingdom, since UnitsOf appends; shared vectors would carry one
        // kingdom's units into the next.
        std::vector<const xEntity::eEntity*> heroes, others;
        UnitsOf(kingdom, heroes, others);
        text += Format("    heroes: %zu\n", heroes.size());
        for (const xEntity::eEntity* hero : heroes) text += HeroLine(*hero);
        if (!others.empty()) {
            std::map<std::string, int> kinds;
            for (const xEntity::eEntity* unit : others) ++kinds[unit->RawId().c_str()];
            std::string list;
            for (const auto& [type, count] : kinds) list += (list.empty() ? "" : ", ") + type + " " + std::to_string(count);
            // The list is joined on outside Format because it grows with the number of unit types
            // and could pass the 255 characters kept there.
            text += Format("    other units: %zu (", others.size()) + list + ")\n";
        }
    }
    return text;
}

}  // namespace Host
