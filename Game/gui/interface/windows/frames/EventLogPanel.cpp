/*
 * Keeps the log's entries and mirrors them into the window's list control. Game events and outside
 * callers feed Add, Tick ages the entries, and clicks come back by id through SelectEntry. Changes
 * to the list of entries end in Refresh, which rewrites the rows from the first. The two warnings
 * remember the day they were last given, and Clear moves those days back so that they may come
 * again.
 */
#include "Game/gui/interface/windows/frames/EventLogPanel.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/SelectionMarkers.h"
#include "Game/gui/interface/windows/frames/EventLogCommands.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "Localization/EntityKeys.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

namespace {

constexpr int kEventLogEvents[] = {7000317, 7000403, 7000321, 7000240, 7000457, 7000459,
                                   7000356, 7000346, 7000313, 7000072, 7000178, 7000349};
// How far back a re-armed warning day may go: Clear may run any number of times.
constexpr int kEarliestWarningDay = INT_MIN / 4;

// One listener shared by all panels, created on first use, so it can be set before a panel exists.
EventLogPanel::Listener& TheListener() {
    static EventLogPanel::Listener listener;
    return listener;
}

}  // namespace

// A personal name "Bob" with the kind key "#k" gives "Bob #k"; without a personal name the result
// is " #k", with the leading blank. A null entity gives an empty text.
std::string EntityLogName(const xEntity::eEntity* entity) {
    std::string name;
    if (const NameExtender* names = NameExtender::FromEntity(entity)) name = names->GetLocalizedName();
    if (EntityClasses::IsTavern(entity) && !name.empty()) return name;
    const std::string& kind = entity ? xEntity::Name(entity) : std::string();
    if (!kind.empty()) {
        std::string key;
        Localization::GenerateEntityNameKey(kind, key);
        name += " " + key;
    }
    return name;
}

bool IsCurrentPlayersEntity(const xEntity::eEntity* entity) {
    return entity && EntitySelect::CurrentKingdom() && GetRelationToPlayer(entity) == 3;
}

EventLogPanel::EventLogPanel(BasicWindow* owner) : m_owner(owner) {
    // The panel is made again with each main window; the action stays registered from the first.
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    if (!actions.FindRegisteredAction(EventLogPanel_ItemSelect::kName)) actions.RegisterAction(new EventLogPanel_ItemSelect);
    // The settings have to be loaded before Clear below, which subtracts their intervals from the
    // warning days.
    LoadEventLogSettings(EventLogSettings::kFile, m_settings);
    for (int id : kEventLogEvents) SetHandler(id, true);
    Hide();
    Clear();
}

EventLogPanel::~EventLogPanel() {
    for (int id : kEventLogEvents) SetHandler(id, false);
    m_entries.clear();
}

std::string EventLogPanel::WindowName() const { return m_owner ? m_owner->GetName() : std::string(); }

void EventLogPanel::SetPanelVisible(bool visible) {
    if (m_owner) GUI::AutoChangeProperty(WindowName(), kComponentName).SetBool("visible", visible);
}

void EventLogPanel::Show() {
    Clear();
    m_visible = true;
    SetPanelVisible(true);
}

void EventLogPanel::Hide() {
    m_visible = false;
    SetPanelVisible(false);
}

void EventLogPanel::HideAndClear() {
    Hide();
    Clear();
}

void EventLogPanel::Clear() {
    m_entries.clear();
    // Moving the day back by one interval re-arms the warning: a last day of 10 with interval 5
    // becomes 5, so a check on day 11 passes. The lower bound keeps repeated calls from running
    // past the smallest int.
    m_lastTreasureDay = std::max(m_lastTreasureDay - m_settings.treasureDay, kEarliestWarningDay);
    m_lastAttackDay = std::max(m_lastAttackDay - m_settings.attackDay, kEarliestWarningDay);
    Refresh();
}

void EventLogPanel::SetListener(Listener listener) { TheListener() = std::move(listener); }

void EventLogPanel::Add(std::unique_ptr<IEventLogAction> action) {
    if (!action || !action->IsValid()) return;
    // The listener runs before the action is moved into the list, and so hears of replacements as
    // well as new entries.
    if (TheListener()) TheListener()(*action);
    const int id = action->GetId();
    auto same = std::find_if(m_entries.begin(), m_entries.end(),
                             [id](const EventLogEntry& entry) { return entry.action && entry.action->GetId() == id; });
    // A replacement keeps its row and gets the full fade time again. It returns before the size
    // check, so it does not push out the oldest entry.
    if (same != m_entries.end()) {
        same->action = std::move(action);
        same->timeLeft = m_settings.timeFade;
        Refresh();
        return;
    }
    // Room is made before the new entry goes in: with a limit of 3 and three entries, one leaves
    // and the count stays 3. The empty test guards pop_front when the limit is zero or less.
    if (!m_entries.empty() && static_cast<int>(m_entries.size()) >= m_settings.maxMessages) m_entries.pop_front();
    m_entries.push_back({std::move(action), m_settings.timeFade, false});
    m_entries.back().action->PlayAdvice();
    Refresh();
}

void EventLogPanel::Refresh() {
    if (!m_owner || !m_owner->IsOpened()) return;
    const ControlsListWrap list(WindowName(), kListName, false);
    int row = 0;
    for (const EventLogEntry& entry : m_entries) {
        if (!entry.action) {
            xConsole::eWriter(xConsole::MODE_ERROR) << kNullEntryText << xConsole::endl;
            // The row number advances for a null entry too, so that the rows stay in step with the
            // item count set below.
            ++row;
            continue;
        }
        FillEventRow(list, row, entry.action->GetText(), entry.action->GetIcon(), std::to_string(entry.action->GetId()));
        ++row;
    }
    list.SetItemsCount(static_cast<int>(m_entries.size()));
    list.SortItems(true);
}

void EventLogPanel::Tick(float dt) {
    if (!m_visible || m_entries.empty()) return;
    for (EventLogEntry& entry : m_entries) entry.timeLeft -= dt;
    const std::size_t before = m_entries.size();
    m_entries.remove_if([](const EventLogEntry& entry) { return entry.timeLeft <= 0.0f; });
    // Without a removal the list is not rewritten, which spares a refresh on each step.
    if (m_entries.size() == before) return;
    if (!m_entries.empty() && !m_entries.front().topHeld) {
        EventLogEntry& first = m_entries.front();
        // After a removal the entry now on top gets a minimum time to be read: with a minimum of 3
        // seconds, 1 second left becomes 3, while 8 stays 8. The flag grants this only once, or
        // each further removal could prolong the same entry.
        first.timeLeft = std::max(first.timeLeft, m_settings.minTimeTopFade);
        first.topHeld = true;
    }
    Refresh();
}

void EventLogPanel::SelectEntry(int id) {
    for (EventLogEntry& entry : m_entries) {
        if (!entry.action || entry.action->GetId() != id) continue;
        entry.action->OnSelect();
        return;
    }
}

void EventLogPanel::RemoveEntriesOf(const xEntity::eEntity* entity) {
    if (!IsCurrentPlayersEntity(entity)) return;
    // Entries are matched by actor id, not by pointer. Those that name no entity, or whose link
    // gives null, are kept.
    const unsigned short id = entity->ActorId();
    m_entries.remove_if([id](const EventLogEntry& entry) {
        const xEntity::eEntity* named = entry.action ? entry.action->GetEntity() : nullptr;
        return named && named->ActorId() == id;
    });
    Refresh();
}

void EventLogPanel::CheckTreasury() {
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    if (!kingdom) return;
    // Clamped before the cast, as converting a float outside the range of int is undefined.
    const int gold = static_cast<int>(std::clamp(kingdom->Get(TreasureKeeper::MONEY), -2.0e9f, 2.0e9f));
    // With enough gold a standing warning is not removed at once but has its time cut to the
    // top-entry minimum. The last warning day stays as it is, so the next day event checks again.
    if (gold > m_settings.minCastleMoney) {
        for (EventLogEntry& entry : m_entries)
            if (entry.action && entry.action->GetId() == IEventLogAction::kTreasuryId)
                entry.timeLeft = std::min(entry.timeLeft, m_settings.minTimeTopFade);
        return;
    }
    xEntity::eEntity* castle = FindCastle();
    if (!castle) return;
    // Stamped only when a warning is really given; without a castle the check is repeated on the
    // next day.
    m_lastTreasureDay = m_today;
    // The advisor's words are the player's own: the local generator, never the synchronised one.
    const bool empty = (xRnd::std.Step() & 0x100u) != 0;
    // The line is picked by one random bit, not by the amount of gold. If an earlier treasury
    // warning is still listed, Add replaces it silently.
    Add(std::make_unique<EventFocusEntity>("#ui_Log_treasure", castle, empty ? "#TreasuryEmplty_Adviser_ask" : "#MoreTaxes_Adviser_ask",
                                           IEventLogAction::kTreasuryId));
}

}  // namespace Game::Ui
