#pragma once
// The event log of the main game window ("PANEL_EVENT_LOG", list "EVENT_LOG_LIST"): recent
// happenings of the player's kingdom, learnt from game events only, oldest first. An entry is
// voiced by the advisor when it is added, fades after "time_fade" seconds of a shown log, and
// the log holds at most "max_messages" entries (the oldest goes). Settings come from
// "/set/ui_event_log_panel.set" (EventLogSettings). Clicking an entry ("EventLogPanel_ItemSelect")
// focuses and selects its entity; the console atom "eventLogVisible" shows (clearing) or hides
// the log.
//
//     window.GetEventLogPanel().Add(std::make_unique<IEventLogAction>("#ui_Log_gold 5", "", "", -1));
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "Game/gui/interface/windows/frames/EventLogEntry.h"
#include "Game/gui/interface/windows/frames/EventLogSettings.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class BasicWindow;

struct EventLogEntry {
    std::unique_ptr<IEventLogAction> action;
    float timeLeft = 0.0f;
    bool topHeld = false;  // the first-entry minimum was applied
};

class EventLogPanel : public eEventable {
public:
    static constexpr const char* kComponentName = "PANEL_EVENT_LOG";
    static constexpr const char* kListName = "EVENT_LOG_LIST";
    static constexpr const char* kNullEntryText = "Event LOG Failed! Event = NULL!";

    explicit EventLogPanel(BasicWindow* owner);
    ~EventLogPanel() override;
    EventLogPanel(const EventLogPanel&) = delete;
    EventLogPanel& operator=(const EventLogPanel&) = delete;

    // Clears the log and shows it.
    void Show();
    void Hide();
    void HideAndClear();
    // Empties the log and re-arms both warnings.
    void Clear();
    // Takes the action: refused ones are dropped, one of an id already listed replaces that
    // entry in its place (no advice), otherwise the oldest goes when the log is full.
    void Add(std::unique_ptr<IEventLogAction> action);
    // Writes the list when the owner window is open.
    void Refresh();
    // The seconds since the last step; entries age only while the log is shown.
    void Tick(float dt);
    void SelectEntry(int id);
    // Told of every entry a log takes (a replacement by id too), as it is taken: what the host
    // prints of a match it plays headless. One listener for every log; an empty one stops it.
    using Listener = std::function<void(const IEventLogAction&)>;
    static void SetListener(Listener listener);
    // Drops the entries of an entity of the player's kingdom.
    void RemoveEntriesOf(const xEntity::eEntity* entity);
    void HandleEvent(const eEvent& event) override;

    bool IsShown() const { return m_visible; }
    BasicWindow* Owner() const { return m_owner; }
    const std::list<EventLogEntry>& Entries() const { return m_entries; }
    const EventLogSettings& Settings() const { return m_settings; }
    void UseSettings(const EventLogSettings& settings) { m_settings = settings; }

private:
    std::string WindowName() const;
    void SetPanelVisible(bool visible);
    void CheckTreasury();
    void OnCastleDamaged(xEntity::eEntity* entity);
    void OnEntityChangesKingdom(const eEvent& event);
    void OnBuildingFinished(const eEvent& event);
    void OnBuildingUpgraded(const eEvent& event);
    void OnHeroDied(xEntity::eEntity* entity);
    void OnResearchDone(const eEvent& event);
    void OnQuestLaunched(const eEvent& event);
    void OnQuestFinished(const eEvent& event);

    BasicWindow* m_owner;
    bool m_visible = false;
    std::list<EventLogEntry> m_entries;
    EventLogSettings m_settings;
    int m_lastTreasureDay = 0;
    int m_lastAttackDay = 0;
    int m_today = 0;
};

// The entity's name as the log writes it: its personal name (unless it is a named tavern's, only
// that), a blank and the key of its kind.
std::string EntityLogName(const xEntity::eEntity* entity);
// Whether the entity belongs to the current player's kingdom.
bool IsCurrentPlayersEntity(const xEntity::eEntity* entity);

}  // namespace Game::Ui
