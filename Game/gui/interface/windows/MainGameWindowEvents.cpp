// The game events of the main game window: each refreshes the panel concerned.
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/CSS/CSSManager.h"
#include "Game/Death/DeathEventData.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/Order.h"
#include "Game/Flags/QuietFlagOrders.h"
#include "Game/Utility/StringEventData.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Magic/SpellCastEventData.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/RefreshPricedPanels.h"
#include "Game/gui/interface/windows/SelectionMarkers.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "Game/gui/interface/windows/frames/MagicPanel.h"
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"
#include "engine/app/Window.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Linking.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

namespace {

// Routes game events to the main game window's panels, in three stages. Scene, screen, options and
// pause events are handled at any time, a focus event needs the window open, and the rest also
// need it on top. Events about the selected entity mostly end in a reselect or a deselect, while
// others refresh the panel they concern. A newly placed flag takes a detour: it waits in
// m_delayedEvents and comes back through DoSelectFlag. The selection in m_selection is the state
// that most cases test or change.
constexpr int GW_SCENE_CLOSING = 13058;
constexpr int GW_PLAY_STARTED = 7000077;
constexpr int GW_CUT_SCENE_STARTS = 7000463;
constexpr int GW_SCREEN_RESIZED = 12050;
constexpr int GW_OPTIONS_APPLIED = 7000074;
constexpr int GW_PAUSE_CHANGED = 13083;
constexpr int GW_FOCUS = 18;
constexpr int GW_CAMERA_GLIDE = 7000283;
constexpr int GW_CAMERA_STOP_FOLLOW = 7000284;
constexpr int GW_TREASURY_CHANGED = 7000172;
constexpr int GW_PRICES_CHANGED = 7000439;
constexpr int GW_LEVEL_LOADING = 7000183;
constexpr int GW_SPELL_CHOSEN = 7000155;
constexpr int GW_SPELL_CAST = SpellCastEventData::EV_SPELL_CAST;
constexpr int GW_POINTER_LEFT = 7000085;
constexpr int GW_ENTERED_BUILDING = 7000351;
constexpr int GW_LEFT_BUILDING = 7000352;
constexpr int GW_UNIT_REVIVED = 7000348;
constexpr int GW_DEATH_PHASE = 7000349;
constexpr int GW_HERO_DIED = 7000356;
constexpr int GW_UNIT_DIED = 7000357;
constexpr int GW_UNIT_GONE = 7000346;
constexpr int GW_BUILDING_REMOVED = 7000313;
constexpr int GW_ENTITY_REMOVED = 13031;
constexpr int GW_BUILDING_CHANGED = 7000317;
constexpr int GW_BUILDING_BOUGHT = 7000314;
constexpr int GW_NEW_DAY = 7000178;
// The death phase of a unit that is gone for good.
constexpr int GW_DEATH_PHASE_SOUL = 7;


// The entity an event carries in one of the game's entity payloads, or null.
xEntity::eEntity* MainWindowEventEntity(const eEvent& event) {
    // The payload types are tried in turn and the first that matches answers, even when the entity
    // in it is null. BuildingEventData is not among them, so the building cases of HandleEvent
    // read their own payload instead of using this result.
    if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) return data->Entity();
    if (const auto* data = event.DataAs<UnitEventData>()) return data->entity;
    if (const auto* data = event.DataAs<DeathPhaseEventData>()) return data->entity;
    if (const auto* data = event.DataAs<Flags::FlagEntityEventData>()) return data->entity;
    return nullptr;
}

// The scene's pick dropped (7000268) and this window's selection with it.
void DeselectSceneAndWindow() {
    // Two selections have to go together, the scene's and the window's. The window is looked up
    // here, so with no window standing only the scene's pick is cleared.
    ClearSelection();
    if (MainGameWindow* window = MainGameWindow::Existing()) window->Deselect();
}

// The null test comes first because a null kingdom would otherwise equal a missing current kingdom
// and pass as the window's own.
bool IsMainWindowKingdom(const Kingdom* kingdom) { return kingdom && EntitySelect::CurrentKingdom() == kingdom; }

// A flag placed with the select mark is selected two periodic updates later, once the flag and
// its view stand. The kingdom bot's flag gone meanwhile is passed over quietly.
class DoSelectFlagDelayedEvent : public NextUpdateEvent {
public:
    // The flag is kept by soft link because it can vanish before the event runs. The quiet mark is
    // taken at creation, since by the time of Action the order that set it is no longer being
    // placed.
    DoSelectFlagDelayedEvent(xEntity::eEntity* flag, const KingdomDescriptor& kingdom, bool quiet)
        : m_flag(flag), m_kingdom(kingdom), m_quiet(quiet) {}
    void Action() override {
        // Without the quiet mark a vanished flag still goes on as null, and DoSelectFlag then
        // warns if the order was the current kingdom's.
        if (m_quiet && !m_flag.Get()) return;
        if (MainGameWindow* window = MainGameWindow::Existing()) window->DoSelectFlag(m_flag.Get(), m_kingdom);
    }

private:
    eSoftLink<xEntity::eEntity> m_flag;
    KingdomDescriptor m_kingdom;
    bool m_quiet;
};

}  // namespace

void MainGameWindow::OnSpellChosen(const eEvent& event) {
    const auto* data = event.DataAs<StringEventData>();
    SpellCastControl* control = m_controls.GetSpellCastControl();
    if (!data || !control) return;
    // Starting afresh needs three things: mouse input 0 unlocked, the cooldown over, and the
    // controls allowing a spell cast.
    const bool mayStart = !MouseLocks::Instance().IsLocked(MouseLocks::KindForInput(0)) && IsCooldownOver() &&
                          m_controls.CanActivateControl(InteractionControls::UI_CONTROL_SPELL_CAST);
    // A control that is already active skips those tests, so choosing a second spell while aiming
    // the first swaps the name and activates again.
    if (mayStart || control->IsActive()) {
        control->SetSpellName(data->Text());
        control->Activate();
    } else {
        // The choice was refused, so the panel must not go on showing a spell as chosen.
        m_magicPanel->DeselectAll();
    }
}

// With nothing selected this answers true, so callers act then too. Otherwise the selection
// matches if it is the flag itself, the owner in the flag's view, or the entity that owner is
// linked up to. A flag without a view can match only by being selected itself.
bool MainGameWindow::SelectionConcerns(xEntity::eEntity* flag) const {
    const xEntity::eEntity* selected = m_selection.GetEntity();
    if (!selected || selected == flag) return true;
    const Flags::FlagView* view = Flags::FindFlagView(flag);
    const xEntity::eEntity* owner = view ? view->Owner() : nullptr;
    return owner && (selected == owner || selected == xEntity::Uplink(owner));
}

void MainGameWindow::OnFocusChanged(bool focused) {
    const ZQOptions* options = ZQOptions::Instance();
    // With auto pause off, or the options not loaded yet, m_focused keeps its old value as well;
    // nothing is recorded for later.
    if (!IsOpened() || !options || !options->IsLoaded() || !ZQOptions::Instance()->GameSpecific().AutoPause()) return;
    m_focused = focused;
    // A running cut scene is rewound on either change of focus, lost or gained, and the return
    // keeps Pause and Resume from being called on top of it.
    if (CSSManager* css = GetCutSceneManager(); css && css->GetState() != CSSManager::STATE_IDLE) {
        css->Rewind();
        return;
    }
    if (focused)
        Resume();
    else
        Pause();
}

void MainGameWindow::HandleEvent(const eEvent& event) {
    const int id = event.Id();
    // Any time.
    switch (id) {
        case GW_SCENE_CLOSING: {
            // The orders still on their way die with the scene, and with them this peer's marks.
            Flags::ForgetQuietFlagOrders();
            RessurectHeroUserAction::ForgetPending();
            // The mark covers the teardown calls below and is lowered again before the return. An
            // early exit added in between would leave the window marked as closing.
            m_closing = true;
            m_speedSwitcher->Deactivate();
            Deselect();
            GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
            // Blocks held under this window's name are lifted before the groups are closed.
            groups.UnblockAll(kWindowName);
            groups.CloseAll();
            m_closing = false;
            return;
        }
        case GW_PLAY_STARTED:
            // The periodic updates are subscribed to when play starts, and only if the manager
            // exists by then.
            if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, UPDATE_PERIOD, true);
            return;
        case GW_CUT_SCENE_STARTS: m_controls.DeactivateAll(); return;
        case GW_SCREEN_RESIZED: UpdateInfoPanelSides(); return;
        case GW_OPTIONS_APPLIED:
            // Options closed with cancel changed nothing, so the panel sides stay as they are.
            if (const auto* data = event.DataAs<OptionsAppliedEventData>(); data && !data->cancel) UpdateInfoPanelSides();
            return;
        case GW_PAUSE_CHANGED:
            if (const auto* data = event.DataAs<xScene::eByteEventData>()) SetPausePanelVisible(data->value != 0);
            return;
        default: break;
    }
    // The cases above return by themselves; whatever reaches this point is dropped while the
    // window is closed.
    if (!IsOpened()) return;
    if (id == GW_FOCUS) {
        if (const auto* data = event.DataAs<xApp::eActiveEventData>()) OnFocusChanged(data->active != 0);
        return;
    }
    // Focus was dealt with before this test, so auto pause works even when another window lies on
    // top. The events below are lost in that case, not queued.
    if (!IsOnTop()) return;
    // Resolved once for all the cases below. It is null for payloads that MainWindowEventEntity
    // does not know.
    xEntity::eEntity* entity = MainWindowEventEntity(event);
    switch (id) {
        case EntitySelect::EV_SELECTION_MADE: OnSelectionGesture(event); break;
        case EntitySelect::EV_SELECTION_DROPPED: OnSceneSelectionDropped(); break;
        case EntitySelect::EV_RELEASE_HANDLED: OnMapClicked(event); break;
        case GW_CAMERA_GLIDE:
        // Either camera event ends the following of the selection.
        case GW_CAMERA_STOP_FOLLOW: m_cameraFollowsSelection = false; break;
        case Flags::EV_ORDER_PLACED:
            // Only a new order selects its flag; a repeated one leaves the selection alone. The
            // quiet mark is read now, while the order is being placed, and travels with the
            // delayed event.
            if (const auto* data = event.DataAs<Flags::OrderPlacedEventData>(); data && data->isNew && data->entity)
                m_delayedEvents.Add(std::make_unique<DoSelectFlagDelayedEvent>(data->entity, data->kingdom, Flags::QuietFlagOrderRunning()));
            break;
        case Flags::EV_PROTECT_FINISHED:
            // SelectionConcerns is also true with nothing selected, so Deselect can run on an
            // empty selection here.
            if (SelectionConcerns(entity)) Deselect();
            break;
        case Flags::EV_ORDER_CHANGED:
            if (const auto* data = event.DataAs<Flags::OrderChangedEventData>(); data && data->order && xScene::eScene::the) {
                // The order names its entity by id only, so it is looked up in the scene. If it is
                // gone, the change is ignored.
                xEntity::eEntity* target = xScene::eScene::the->FindEntity(eEntityObjectId(data->order->info.id));
                // The argument is true only when a flag is what is selected; a selected unit or
                // building is reselected with false.
                if (target && SelectionConcerns(target)) Reselect(m_selection.GetKind() == EntitySelect::KIND_FLAG);
            }
            break;
        case GW_TREASURY_CHANGED:
            if (const auto* data = event.DataAs<TreasuryChangedEventData>();
                data && data->kind == Kingdom::MONEY && IsMainWindowKingdom(data->kingdom))
                RefreshPricedPanels();
            break;
        case GW_PRICES_CHANGED: RefreshPricedPanels(); break;
        case GW_LEVEL_LOADING: Deselect(); break;
        case GW_SPELL_CHOSEN: OnSpellChosen(event); break;
        case GW_SPELL_CAST:
            // Global casts do not touch the magic panel's selection.
            if (const auto* data = event.DataAs<SpellCastEventData>(); data && !data->global) {
                const Kingdom* current = EntitySelect::CurrentKingdom();
                // The event carries a descriptor, not a kingdom pointer, so the two are compared
                // by name.
                if (current && current->GetDescriptor().GetName() == data->kingdom.GetName()) m_magicPanel->SelectSpell(data->spell);
            }
            break;
        case EntitySelect::EV_HOVER_ENTERED:
            if (const auto* data = event.DataAs<EntitySelect::SelectionItemEventData>()) {
                // A zone is handed over through the item's zone field, while everything else
                // hovered is shown through its entity.
                if (data->item.type.kind == EntitySelect::KIND_ZONE)
                    m_hintPanel->ShowZoneHint(data->item.zone, true, true);
                else
                    m_hintPanel->ShowEntityHint(data->item.Entity(), true, true);
            }
            break;
        case GW_BUILDING_BOUGHT:
            // What the selected building still offers may have changed with the purchase.
            if (m_selection.IsSelectedBuildingReady(false, false)) RefreshDynamicControls(false, false);
            break;
        case GW_POINTER_LEFT: m_hintPanel->HideRequest(true); break;
        case GW_BUILDING_CHANGED: {
            const auto* data = event.DataAs<BuildingEventData>();
            // A missing payload or building is passed on as null, so OnBuildingChanged has to cope
            // with that.
            OnBuildingChanged(data && data->building ? data->building->GetEntity() : nullptr);
            break;
        }
        case GW_ENTERED_BUILDING:
            if (IsSelected(entity)) {
                // A unit inside a building loses its marker but stays selected, unless it is a
                // monster, whose selection is dropped altogether.
                DeleteAttachedMarker(m_unitMarker);
                if (EntityClasses::IsMonster(entity)) DeselectSceneAndWindow();
            }
            break;
        case GW_LEFT_BUILDING:
        case GW_UNIT_REVIVED:
            // Coming out of a building or back to life, the unit is selected anew, which also
            // restores what entering or dying took away from the display.
            if (IsSelected(entity)) Reselect(true);
            break;
        case GW_DEATH_PHASE:
            if (IsSelected(entity)) {
                const UnitDeath* death = FindExtender<UnitDeath>(entity);
                // A dying unit stays selected through its earlier phases. In phase 3, say, nothing
                // happens; in phase 7, or with no UnitDeath extender left, the selection is
                // dropped.
                if (!death || death->GetPhase() == GW_DEATH_PHASE_SOUL) DeselectSceneAndWindow();
            }
            break;
        case GW_HERO_DIED:
        case GW_UNIT_DIED:
            if (IsSelected(entity)) {
                // Death alone does not deselect. The selection is rebuilt for the dead unit first,
                // and the marker is detached from the result.
                Reselect(true);
                DetachMarker(m_unitMarker);
            }
            break;
        case GW_UNIT_GONE:
            // Done for any unit that is gone, selected or not, because the cards and the graveyard
            // list more than the selection.
            RefreshDynamicControls(false, true);
            m_entityCardPanel->OnEntityRemoved(entity);
            m_graveyardPanel->Refresh(GraveyardPanel::KeepOrder);
            break;
        case GW_BUILDING_REMOVED:
            if (const auto* data = event.DataAs<BuildingEventData>(); data && data->building) {
                xEntity::eEntity* owner = data->building->GetEntity();
                // The selection is dropped first, so the panels refreshed below no longer work on
                // the removed building.
                if (IsSelected(owner)) DeselectSceneAndWindow();
                m_entityCardPanel->OnEntityRemoved(owner);
                m_graveyardPanel->OnBuildingRemoved(owner);
                RefreshDynamicControls(false, true);
            }
            break;
        case GW_ENTITY_REMOVED:
            if (IsSelected(entity)) DeselectSceneAndWindow();
            // Told in every case, as the entity under the hint need not be the selected one.
            m_hintPanel->OnEntityGone(entity);
            break;
        case GW_NEW_DAY:
            if (const auto* data = event.DataAs<NewDayEventData>()) SetDayText(data->days);
            break;
        default: break;
    }
}

}  // namespace Game::Ui
