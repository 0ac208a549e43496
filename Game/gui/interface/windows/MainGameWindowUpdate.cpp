// The main game window's periodic update, its first update after opening, the status display and
// the input spy.
#include <cmath>
#include <string>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/ComponentEvent.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/CSS/CSSManager.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"
#include "Game/gui/interface/windows/FlagsCounterText.h"
#include "Game/gui/interface/windows/GamePauseFlag.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"
#include "Game/gui/interface/windows/frames/MagicPanel.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace {

// The info panel's side parts show on screens wider than this.
constexpr int INFO_PANEL_SIDES_MIN_WIDTH = 1024;

// Without a cutscene manager nothing counts as playing.
bool MainWindowCutScenePlays() {
    const CSSManager* css = GetCutSceneManager();
    return css && css->GetState() != CSSManager::STATE_IDLE;
}

// Messages of these controls never cancel an aimed spell: the pause button, the spell list and
// the magic panel's artefact buttons.
bool KeepsSpellTargeting(const GUI::BaseComponent& component) {
    // These names must match in case, unlike the pause button and the spell list.
    static const char* const artefacts[] = {"BUT_orb", "BUT_mantle", "BUT_scepter", "BUT_crown"};
    if (StdLib::EqualsIgnoringCase(component.GetName(), "BUT_pause")) return true;
    if (const GUI::BaseComponent* parent = component.GetParent();
        parent && StdLib::EqualsIgnoringCase(parent->GetName(), MagicPanel::kSpellList))
        return true;
    for (const char* name : artefacts)
        if (component.GetName() == name) return true;
    return false;
}

}  // namespace

// Time-based parts run first, then the pause rule, then one of two branches. On top, the window
// refreshes its panels and works off the changed selection; covered, it shuts its controls. The
// event log, message queue and flags counter run either way.
void MainGameWindow::InfrequentUpdate(float step) {
    MouseLocks::Instance().OnUpdate();
    GUI::Dynamic::ControlGroupManager::Instance().Update();
    m_delayedEvents.Tick();
    // Clamped so it ends at exactly zero: 0.2 left with a step of 0.5 gives -0.3, which becomes 0.
    if (m_controlCooldown > 0.0f) {
        m_controlCooldown -= step;
        if (m_controlCooldown < 0.0f) m_controlCooldown = 0.0f;
    }
    ApplyPauseRule();
    if (IsOnTop()) {
        Refresh();
        // Waits for the first update with the window on top, however many pass before that.
        if (m_firstUpdatePending) {
            FirstUpdate();
            m_firstUpdatePending = false;
        }
        m_controls.UpdateBuildingControl();
        if (m_selection.IsZoneOrEntitySelected()) {
            // m_selectionChanged must stay set until both the info panel and OnBuildingSelected
            // have seen it. A newly selected building thus gets its marker and menu once more
            // here, without the sound, and later updates only renew the production panel.
            m_entityInfoPanel->ShowSelection(m_selection, m_lastSelectionKind, m_selectionChanged);
            if (m_lastSelectionKind == EntitySelect::KIND_BUILDING && m_selection.GetEntity())
                OnBuildingSelected(m_selection.GetEntity(), false, true);
            m_selectionChanged = false;
        }
        m_productionPanel->RefreshProgressBar();
        if (m_magicPanel->IsDirty()) m_magicPanel->Refresh();
        PartyManagerPanel::Instance().Update();
        m_chatPanel->Tick(step);
    } else {
        // Repeated on each update while the window is covered. A selection already worked off by
        // an update on top has its flag cleared and survives the covering.
        m_controls.DeactivateAll();
        // A selection made while another window covers this one is dropped.
        if (m_selection.IsZoneOrEntitySelected() && m_selectionChanged) Deselect();
    }
    m_eventLogPanel->Tick(step);
    StdMessagesQueue::Instance().Update();
    UpdateFlagsCounter();
}

// Pauses when the window is covered or lacks focus, except during a cutscene, and resumes only
// when it is both on top and focused. A cutscene holds back pausing but not resuming.
void MainGameWindow::ApplyPauseRule() {
    const bool top = IsOnTop();
    if (!IsPaused() && (!top || !m_focused) && !MainWindowCutScenePlays())
        Pause();
    else if (top && IsPaused() && m_focused)
        Resume();
}

// Brings the controls to a known state once the window is on top: building mode off, panels
// filled, selection captions empty. The lords and graveyard panels are refreshed only if open.
void MainGameWindow::FirstUpdate() {
    m_controls.DeactivateControl(InteractionControls::UI_CONTROL_BUILD);
    m_magicPanel->Refresh();
    if (m_lordsPanel->IsOpen()) m_lordsPanel->Refresh();
    if (m_graveyardPanel->IsOpen()) m_graveyardPanel->Refresh(GraveyardPanel::KeepOrder);
    RefreshDynamicControls(false, true);
    GUI::BaseComponent* root = IsValid() ? GetRootComponent() : nullptr;
    // Without a valid window or root component the switcher is activated with a null counter.
    m_speedSwitcher->Activate(root ? root->FindChild(GameSpeedSwitcher::kCounterName, true) : nullptr);
    GUI::BeginChangePropertiesForWindow(kWindowName);
    GUI::ChangeProperty("select_obj_name", "caption", "");
    GUI::ChangeProperty("select_obj_type", "caption", "");
    GUI::EndChangeProperties();
}

void MainGameWindow::Refresh() {
    if (const DaysCounter* days = DaysCounter::Get()) SetDayText(days->GetDaysCount());
    // Stays 0 without a kingdom.
    int gold = 0;
    if (const Kingdom* kingdom = EntitySelect::CurrentKingdom()) {
        const float turnover = kingdom->GetTreasureTurnover(Kingdom::MONEY);
        // The bound is the largest float below 2^31, and converting a float beyond the range of
        // int is undefined. Negative, NaN and too large values fail the test and show as 0; 150.9
        // shows as 150.
        if (turnover > 0.0f && turnover < 2147483520.0f) gold = static_cast<int>(turnover);
    }
    GUI::AutoChangeProperty(static_cast<const GUI::LogicWindow*>(this)).SetString("player_gold_text", std::to_string(gold));
}

void MainGameWindow::SetDayText(int day) {
    GUI::BeginChangePropertiesForWindow(kWindowName);
    GUI::ChangeProperty("game_day_text", "caption", std::to_string(day));
    GUI::EndChangeProperties();
}

void MainGameWindow::SetPausePanelVisible(bool paused) {
    // A multiplayer game is never paused from here: the request is turned into false before both
    // the game flag and the panel see it.
    if (Multiplayer::Initialized()) paused = false;
    SetGamePaused(paused);
    GUI::AutoChangeProperty(static_cast<const GUI::LogicWindow*>(this)).SetBool("PANEL_PAUSE_vis", paused);
}

void MainGameWindow::UpdateInfoPanelSides() {
    // With no screen size known the sides are hidden. A width of 1024 hides them too, 1025 shows
    // them.
    const GUI::ScreenInfo* screen = GUI_ZOR_Render::Instance().GetScreenSize();
    GUI::AutoChangeProperty(static_cast<const GUI::LogicWindow*>(this))
        .SetBool("infopanel_sides_vis", screen && screen->width > INFO_PANEL_SIDES_MIN_WIDTH);
}

// The counter belongs to multiplayer; elsewhere it is hidden and emptied. In multiplayer without a
// current kingdom the label keeps its last state.
void MainGameWindow::UpdateFlagsCounter() {
    GUI::AutoChangeProperty batch(static_cast<const GUI::LogicWindow*>(this));
    if (!Multiplayer::Initialized()) {
        batch.SetBool("LABEL_flags_counter_vis", false).SetString("LABEL_flags_counter_caption", "");
        return;
    }
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    if (!kingdom) return;
    batch.SetBool("LABEL_flags_counter_vis", true)
        .SetString("LABEL_flags_counter_caption", FlagsCounterText(kingdom->GetFlagCount(), MultiplayerGameOptions::FlagLimit()));
}

// Watches messages for other components and returns 0 on every path. Its one effect is to end the
// aiming of a spell when another control is used, so each early return means the aiming goes on.
int MainGameWindow::OnMessage(int type, GUI::BaseComponent* component) {
    if (!component || !IsOnTop() || KeepsSpellTargeting(*component)) return 0;
    // A card or list row under the mouse names the spell's target: its click is the cast, which
    // the spy hears before the control's own action runs.
    if (const SpellCastControl* spell = m_controls.GetSpellCastControl(); spell && spell->IsHoveredTarget(nullptr)) return 0;
    // A click on a component with no action for it, such as plain background, doesn't count as
    // using a control. Other message types skip this test.
    if (type == MT_MOUSELCLICK || type == MT_MOUSELDBLCLICK) {
        const GUI::ComponentEvent* actions = component->GetEventActions(type);
        if (!actions || actions->count == 0) return 0;
    }
    // Using another control ends the aiming of a spell.
    if (m_controls.IsControlActive(InteractionControls::UI_CONTROL_SPELL_CAST))
        m_controls.DeactivateControl(InteractionControls::UI_CONTROL_SPELL_CAST);
    return 0;
}

}  // namespace Game::Ui
