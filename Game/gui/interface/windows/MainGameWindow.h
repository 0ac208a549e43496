#pragma once
// The window "GAME_WINDOW": the in-game head-up display on which every mission is played. It owns
// the panels of the display, the game-speed switcher and the interaction controls, and holds the
// player's selection. It shows the day, the gold of the current kingdom, the pause panel and, in
// multiplayer, the flags counter.
//
// It never polls the world frame by frame: its game events refresh the panel concerned, and a
// periodic update runs every 0.2 s of real time while it is open, also while the game is paused
// (every update counts as 0.2 s). That update ticks the cursor locks, the dynamic menus and the
// delayed events, counts the control cool-down down, pauses a single game while another window
// covers this one (or, with the option "auto_pause", while the application is in the background)
// and lets the message queue show its next message. Nothing in it draws from the synchronised
// random sequence of a multiplayer game, and it never pauses one.
//
//   Game::Ui::ShowMainGameWindow(true);    // a mission's view is shown
//   Game::Ui::MainGameWindow::Instance()->GetSpeedSwitcher().SetSpeed(2.0f);
#include <memory>
#include <string>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/gui/interface/ui_controls/BuildingControl.h"
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include "Game/gui/interface/ui_controls/InteractionControls.h"
#include "Game/gui/interface/ui_controls/PartyControl.h"
#include "Game/gui/interface/ui_controls/RecruitControl.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "Game/gui/interface/windows/IMainWindow.h"
#include "Game/gui/interface/windows/NextUpdateEvent.h"
#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "engine/core/SoftLink.h"

namespace Game::Ui {

class EntityCardPanel;
class EntityInfoPanel;
class EntityListPanel;
class EventLogPanel;
class GraveyardPanel;
class HintPanel;
class IngameChatPanel;
class LordsSelectionPanel;
class MagicPanel;
class PartyPanel;
class ProductionPanel;
class WaitingPlayersWindow;

class MainGameWindow : public BaseWindow<MainGameWindow>, public IMainWindow, public GamePauser {
public:
    static constexpr const char* kWindowName = "GAME_WINDOW";
    static constexpr const char* kClassName = "Game::Ui::MainGameWindow";
    static constexpr float UPDATE_PERIOD = 0.2f;
    // A cool-down below this has run down.
    static constexpr float COOLDOWN_EPSILON = 0.00001f;
    // Interface messages the spy hears: left click, left double click, a button checked.
    static constexpr int MT_MOUSELCLICK = 11;
    static constexpr int MT_MOUSELDBLCLICK = 14;
    static constexpr int MT_BUTTON_SET_CHECKED = 50;

    MainGameWindow();
    ~MainGameWindow() override;
    MainGameWindow(const MainGameWindow&) = delete;
    MainGameWindow& operator=(const MainGameWindow&) = delete;

    // The window while the windows are made (Existing), else null.
    static MainGameWindow* Current() { return Existing(); }

    // A mission's view is shown: the in-game menu closed, the window opened on layer 2, the
    // panels reset, the periodic update started; false when the window could not be opened.
    bool OpenInGame();
    // The mission's view goes: delayed events dropped, controls cancelled, the selection dropped,
    // the update stopped, the window closed.
    void CloseInGame();

    // ---- the logic window
    void OnOpen() override;
    void OnClose() override;
    void OnBecomeTop() override;
    void OnLoseTop() override;
    // The window's keys (MainGameWindowKeys.cpp): a mouse press goes to the interaction controls
    // and on (0); the editor or a cut scene holding the interface takes every input; the waiting
    // window leaves only Escape; an open chat takes Escape, a waiting message Escape, Return and
    // Space; then the shortcuts, acting on release. 2 when the window consumed the event.
    int OnInput(const GUI::InputEvent& event) override { return ProcessInput(event); }
    int ProcessInput(const GUI::InputEvent& event);
    // "KEY_G": an open graveyard closes; else the first sewers of the current kingdom opens it.
    bool OpenGraveyardFromKey();
    // "KEY_L": an open lords panel closes; else it opens at the first hall of lords of the current
    // kingdom where a summon is possible.
    bool OpenLordsSelectionFromKey();
    // The day and the gold.
    void Refresh() override;
    // This window is the top window of the stack.
    bool IsOnTop() const { return IsTopWindow(); }

    // ---- events, the periodic update, the spy, the pauser
    void HandleEvent(const eEvent& event) override;
    void OnInfrequentQuant() override { InfrequentUpdate(m_updatePeriod); }
    void InfrequentUpdate(float step);
    int OnMessage(int type, GUI::BaseComponent* component) override;
    // The pauser's own step, then the pause panel after the quant control's state.
    void Pause() override;
    void Resume() override;

    // ---- status display
    void SetDayText(int day);
    void SetPausePanelVisible(bool paused);
    void UpdateInfoPanelSides();
    void UpdateFlagsCounter();

    // ---- the selection
    // Selects what the descriptor names: its menu group, marker, sound, the information panels,
    // the flag control's target and the camera (focus 0 none, 1 move to it and follow, 2 only
    // while the camera already follows the selection). A descriptor not selectable of kind 128
    // or more is refused with a warning.
    void Select(const EntitySelect::SelectionItem& item, int focus, bool playSound, bool showMenu);
    void SelectDescriptor(const EntitySelect::SelectionItem& item, int focus, bool playSound) { Select(item, focus, playSound, true); }
    void SelectEntityRef(xEntity::eEntity* entity);
    void Deselect();
    // The selection made again (its menu group hidden first); answers its entity.
    xEntity::eEntity* Reselect(bool showMenu);
    const SelectedEntityInfo& GetSelection() const { return m_selection; }
    bool IsSelectionChanged() const { return m_selectionChanged; }
    int GetLastSelectionKind() const { return m_lastSelectionKind; }
    // Every menu group hidden, then the named one (when it exists) created under
    // "place_but_action" and shown with its controls active, or hidden.
    void ShowMenuGroup(const std::string& name, bool show);
    void ShowEntityMenu(const xEntity::eEntity* entity, bool show);
    void ShowSelectionMenu(const SelectedEntityInfo& selection, bool show);
    // Unless the fog hides it, the camera goes to the selected entity and follows it.
    void FocusCameraOnSelection();
    // The quick flag of the right mouse button on the selection: attack on an enemy, protect
    // otherwise, explore (at the point clicked next) on what the fog hides or what cannot die.
    void RightClickFlagCommand();
    // Starts the flag control with a type unless a lock, the cool-down or another control stops it.
    bool StartFlagControl(int type);
    // The current kingdom's castle selected (scene and window, with its sound and menu); without
    // one the console line "castle was not found".
    void SelectMyCastle();
    // The current kingdom's order on the selected flag withdrawn; the selection dropped, and the
    // flagged entity selected again when the flag held an attack or protect entry.
    void DeleteSelectedFlag();
    // The entity an attack or protect flag hangs on becomes the selection (the camera goes there).
    void FocusOnFlagTarget();
    // The selected flag's reward raised by the amount; true when the change was issued.
    bool IncreaseFlagReward(int amount);
    // A flag the current kingdom placed (with the select mark), two updates later: the entity it
    // hangs on becomes the selection, or the shown prize follows when it already is; null: the
    // entity died meanwhile (a warning, except for an order marked quiet by its issuer, the
    // kingdom bot: Flags/QuietFlagOrders.h).
    void DoSelectFlag(xEntity::eEntity* entity, const KingdomDescriptor& kingdom);
    const eSoftLink<xEntity::eEntity>& GetAreaMarker() const { return m_areaMarker; }
    const eSoftLink<xEntity::eEntity>& GetUnitMarker() const { return m_unitMarker; }

    // ---- what the panels, the controls and other parts read
    GameSpeedSwitcher& GetSpeedSwitcher() { return *m_speedSwitcher; }
    InteractionControls& GetInteractionControls() { return m_controls; }
    FlagControl& GetFlagControl() { return *m_controls.GetFlagControl(); }
    BuildingControl& GetBuildingControl() { return *m_controls.GetBuildingControl(); }
    RecruitControl& GetRecruitControl() { return *m_controls.GetRecruitControl(); }
    PartyControl& GetPartyControl() { return *m_controls.GetPartyControl(); }
    HintPanel& GetHintPanel() { return *m_hintPanel; }
    ProductionPanel& GetProductionPanel() { return *m_productionPanel; }
    EntityInfoPanel& GetEntityInfoPanel() { return *m_entityInfoPanel; }
    EntityListPanel& GetEntityListPanel() { return *m_entityListPanel; }
    EntityCardPanel& GetEntityCardPanel() { return *m_entityCardPanel; }
    LordsSelectionPanel& GetLordsPanel() { return *m_lordsPanel; }
    GraveyardPanel& GetGraveyardPanel() { return *m_graveyardPanel; }
    EventLogPanel& GetEventLogPanel() { return *m_eventLogPanel; }
    MagicPanel& GetMagicPanel() { return *m_magicPanel; }
    PartyPanel& GetPartyPanel() { return *m_partyPanel; }
    IngameChatPanel& GetChatPanel() { return *m_chatPanel; }
    WaitingPlayersWindow& GetWaitingPlayersWindow() { return *m_waitingWindow; }
    float GetControlCooldown() const { return m_controlCooldown; }
    void SetControlCooldown(float seconds) { m_controlCooldown = seconds; }
    bool IsCooldownOver() const { return m_controlCooldown < COOLDOWN_EPSILON; }
    DeferredReleaseList& GetDelayedEvents() { return m_delayedEvents; }
    bool IsFirstUpdatePending() const { return m_firstUpdatePending; }
    bool IsFocused() const { return m_focused; }
    bool IsClosing() const { return m_closing; }
    bool CameraFollowsSelection() const { return m_cameraFollowsSelection; }

    // Whether the chat's message input has the focus or the window's text input is active; the
    // camera does not scroll by keys meanwhile.
    static bool IsTypingText();
    static void SetChatInputFocused(bool focused);
    static void SetTextInputActive(bool active);
    // The window's active flag (its re-initialisation sets it; "zqGUIVisible" sets it too).
    static bool IsActive();
    static void SetActive(bool active);

private:
    struct Keys;
    Keys& GetKeys();
    int ProcessShortcuts(const GUI::InputEvent& event);
    void FirstUpdate();
    void ApplyPauseRule();
    void ResetPanels();
    // Whether the entity is the selected one.
    bool IsSelected(const xEntity::eEntity* entity) const;
    // The selection is the flag, its flag view's owner or the entity that owner hangs on, or
    // nothing is selected.
    bool SelectionConcerns(xEntity::eEntity* flag) const;
    void OnFocusChanged(bool focused);
    // A building became or stays the selection: the production panel, the sound, the sellers,
    // the area marker and the menu.
    void OnBuildingSelected(xEntity::eEntity* building, bool playSound, bool showMenu);
    // 7000317, a building changed: the selected own building's sellers and menu again; every
    // menu refreshed (forced) and the hint panel.
    void OnBuildingChanged(xEntity::eEntity* building);
    // The recruit and building controls get the building as seller when it sells heroes,
    // respectively buildings.
    void UpdateSellers(xEntity::eEntity* building);
    void OnSelectionGesture(const eEvent& event);
    void OnSceneSelectionDropped();
    void OnMapClicked(const eEvent& event);
    // 7000155: the spell cast control aims the spell when it may start (or runs), else the magic
    // panel lets go of it.
    void OnSpellChosen(const eEvent& event);

    InteractionControls m_controls;
    bool m_firstUpdatePending = false;
    bool m_focused = true;
    float m_controlCooldown = 0.0f;
    float m_updatePeriod = UPDATE_PERIOD;
    std::unique_ptr<GameSpeedSwitcher> m_speedSwitcher;
    std::unique_ptr<EntityInfoPanel> m_entityInfoPanel;
    std::unique_ptr<ProductionPanel> m_productionPanel;
    std::unique_ptr<HintPanel> m_hintPanel;
    std::unique_ptr<EntityListPanel> m_entityListPanel;
    std::unique_ptr<PartyPanel> m_partyPanel;
    std::unique_ptr<EntityCardPanel> m_entityCardPanel;
    std::unique_ptr<GraveyardPanel> m_graveyardPanel;
    std::unique_ptr<EventLogPanel> m_eventLogPanel;
    std::unique_ptr<LordsSelectionPanel> m_lordsPanel;
    std::unique_ptr<IngameChatPanel> m_chatPanel;
    std::unique_ptr<WaitingPlayersWindow> m_waitingWindow;
    std::unique_ptr<MagicPanel> m_magicPanel;
    SelectedEntityInfo m_selection;
    bool m_closing = false;
    bool m_cameraFollowsSelection = false;
    bool m_selectionChanged = false;
    int m_lastSelectionKind = EntitySelect::KIND_OTHER;
    eSoftLink<xEntity::eEntity> m_areaMarker;
    eSoftLink<xEntity::eEntity> m_unitMarker;
    DeferredReleaseList m_delayedEvents;
    // The hot keys and hold keys, bound to this window (made on the first key).
    std::unique_ptr<Keys> m_keys;
};

// Event 7000285: the camera moves to the entity and follows it when asked; null stops following.
void FocusCameraOnEntity(xEntity::eEntity* entity, bool follow);

// Whether the interface's top window is "GAME_WINDOW", compared without regard to case (false
// while the interface is not up).
bool IsMainGameWindowOnTop();
// Whether the window is on the window stack.
bool IsMainGameWindowOpened();
// What the game states call: the editor's page hidden or shown (the negated flag), then the
// window opened (true) or closed (false).
void ShowMainGameWindow(bool show);
inline void ShowGameInterface(bool on) { ShowMainGameWindow(on); }

}  // namespace Game::Ui
