#pragma once
// The selection panel of the main game window ("panel_sel_obj"): what the player selected on the
// map - a unit, a building, a reward flag or a treasure chest - with its name, picture, level,
// health, mana, gold and task, the leader, lord, death and banner marks, and two sub-panels chosen
// by check buttons: the characteristics with the visitors list (a building's visitors, or the
// heroes who took a flag) and the default rewards, one counter per flag kind through which the
// player sets the kingdom's default flag prizes (a user action, so every peer changes alike).
//
// The panel slides up into view when a selection is made and down out of it when the selection
// is cleared, one step of 0.01 s per interface tick (13065), after the delay of the settings
// "/set/ui_entity_info_panel.set" (block "entity_info_setting"). The main game window owns one
// panel and calls it on every selection change and on its 0.2-s refresh; the views of the four
// kinds of selection fill the panel's caches of the shown entity, which the panel drops when that
// entity leaves the game (13031).
//
//     window.GetEntityInfoPanel().ShowSelection(selection, kind, true);   // shown, slides up
//     window.GetEntityInfoPanel().Clear();                                // forgotten, slides down
//
// Nothing here changes shared game state but the flag-cost counters' user action. A layout
// property of the wrong type (GUI::bad_get) is caught where a call enters the panel, reported
// once, and the call has no further effect.
#include <array>
#include <functional>
#include <string>

#include "GUI/StdControls/CounterListener.h"
#include "Game/gui/interface/windows/frames/EntityInfoSettings.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

class ControlsListWrap;

namespace Game {
class Building;
class Health;
class Home;
class KingdomDescriptor;
class Level;
class Mana;
class Unit;
}  // namespace Game
namespace Game::AI {
class Behaviour;
}
namespace Game::Flags {
class Flag;
}

namespace Game::Ui {

class MainGameWindow;
class SelectedEntityInfo;

class EntityInfoPanel : public GUI::CounterListener, public eEventable {
public:
    static constexpr const char* kSource = "gui/interface/windows/frames/entityInfoPanel";
    static constexpr const char* kPanelName = "panel_sel_obj";
    static constexpr const char* kMagicPanelName = "PANEL_magic";
    static constexpr const char* kVisitorList = "LIST_build_visitor";
    static constexpr int EV_INTERFACE_TICK = 13065;
    static constexpr int EV_PLAY_STARTED = 7000077;
    static constexpr int EV_ENTITY_REMOVED = 13031;
    // Each interface tick moves the slide by this many seconds, whatever time passed.
    static constexpr float kTickStep = 0.01f;
    // The counters of the default flag prizes, by flag kind (attack, protect, fear, explore).
    static constexpr std::array<const char*, 4> kFlagCostCounters = {"COUNTER_flag_attack", "COUNTER_flag_protect",
                                                                     "COUNTER_flag_fear", "COUNTER_flag_explore"};

    // Subscribed to 13065, 7000077 and 13031; listens to the four counters; "height" of
    // "panel_sel_obj" read once; the settings file read.
    explicit EntityInfoPanel(MainGameWindow* window);
    ~EntityInfoPanel() override;
    EntityInfoPanel(const EntityInfoPanel&) = delete;
    EntityInfoPanel& operator=(const EntityInfoPanel&) = delete;

    // ---- what the main window calls
    // The markers, then the view of the kind (1 flag, 2 unit, 4 building, 16 chest; a zone, 64,
    // only the markers); with `changed` the panel slides up.
    void ShowSelection(const SelectedEntityInfo& selection, int kind, bool changed);
    // Forgets the shown entity, hides the sub-panels and containers and slides down.
    void Clear();
    // Out of view at once.
    void HideNow();
    // Shows the prize of the shown entity's flag for the current kingdom after a flag of that
    // kingdom changed on it; another entity only warns.
    void UpdateFlagCost(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom);

    // ---- the three buttons ("BuildTTXClickAction", "BuildVisitorClickAction",
    // "BuildRewardsClickAction") and what the views use
    void ShowTtxPanel();
    void ShowVisitorPanel();
    void ShowRewardPanel();
    // With `rewardVisible` the scene's pick is dropped first.
    void ShowPanels(bool ttxVisible, bool rewardVisible);
    void SlideUp();
    void SlideDown();
    // One step of the slide by `dt` seconds (after the running delay).
    void SlideStep(float dt);
    void HideInventoryContainers();
    // The visitors list: the heroes of the shown flag for the current kingdom, respectively the
    // visitors of the shown building's home.
    void FillFlagHeroesList();
    void FillHomeVisitorsList();

    // ---- the views
    void ShowUnit(xEntity::eEntity* entity, const SelectedEntityInfo& selection, bool changed);
    void ShowBuilding(xEntity::eEntity* entity, const SelectedEntityInfo& selection, bool changed);
    // `entity` carries the flag.
    void ShowFlag(xEntity::eEntity* entity, Flags::Flag* flag, bool changed);
    void ShowChest(xEntity::eEntity* entity, bool changed);
    // The caches of the unit; with `full` its header too.
    void ShowUnitHeader(xEntity::eEntity* entity, bool full);
    // What changes of the same unit from one refresh to the next.
    void RefreshUnit();
    void ShowPerks(xEntity::eEntity* entity);
    void ShowUnitItems(xEntity::eEntity* entity);
    void ShowCitizens(xEntity::eEntity* entity);

    // ---- the default flag prizes
    // The current kingdom's four defaults (100 each without a kingdom) into the counters.
    void InitFlagCostCounters();
    // A value typed into one of the four counters becomes the current kingdom's default prize of
    // that flag kind (a user action); other counters are ignored.
    void OnCounterChanged(const std::string& value, GUI::Counter* counter) override;

    void HandleEvent(const eEvent& event) override;

    // ---- state
    // The settings read; the panel's copy of them changes only here (tests and the file).
    const EntityInfoSettings& GetSettings() const { return m_settings; }
    void SetSettings(const EntityInfoSettings& settings) { m_settings = settings; }
    int GetBottom() const { return m_bottom; }
    int GetTargetBottom() const { return m_targetBottom; }
    int GetHeight() const { return m_height; }
    float GetDelayTimer() const { return m_delayTimer; }
    xEntity::eEntity* ShownEntity() const { return m_entity.Get(); }
    // The flag the shown entity carries (or the shown flag), looked up again on the live entity.
    Flags::Flag* ShownFlag() const;
    bool HasHealthCache() const { return m_health != nullptr; }

private:
    // Empties the nine caches.
    void ClearCaches();
    // The caches describe a shown entity that is gone: dropped.
    void DropCachesOfGoneEntity();
    // Runs the call; a GUI::bad_get from the layout is reported (once) and ends it.
    void Guarded(const char* what, const std::function<void()>& call);
    void ReadHeight();
    void WriteBottoms();
    void ListenToCounters();
    void ShowSelectionMarkers(const SelectedEntityInfo& selection);
    void FillVisitorRow(const ControlsListWrap& list, int row, const xEntity::eEntity* visitor) const;
    bool IsWindowOpen() const;
    std::string WindowName() const;
    // A newly shown unit: the party panel shows its living party unless a member was picked from
    // the panel (true), or the panel is hidden (a shown one reselects) and forgets the pick.
    bool ShowPartyOf(xEntity::eEntity* entity);
    // The same unit again: while the party panel shows its living party, the panel is refilled.
    bool RefillShownParty(const xEntity::eEntity* entity);

    // The caches of the shown entity.
    Level* m_level = nullptr;
    Health* m_health = nullptr;
    Mana* m_mana = nullptr;
    Unit* m_unit = nullptr;
    Home* m_home = nullptr;
    Building* m_building = nullptr;
    AI::Behaviour* m_behaviour = nullptr;
    bool m_hasFlag = false;
    eSoftLink<xEntity::eEntity> m_entity;

    MainGameWindow* m_window;
    EntityInfoSettings m_settings;
    int m_bottom = 0;
    int m_targetBottom = 0;
    int m_height = 0;
    float m_delayTimer = 0.0f;
    // The panel writes the counters itself: their notices are not the player's.
    bool m_writingCounters = false;
    bool m_badGetReported = false;
};

// The entity's own name when it has a non-empty one, else its localized type name (its resource
// name when the table has none).
void GetEntityDisplayName(const xEntity::eEntity* entity, std::string& text);

}  // namespace Game::Ui
