// The main game window's selection: selecting, reselecting and dropping what the player picked,
// the scene's selection events, the menu groups of the selection and the quick flag of the right
// mouse button. Everything here is local to this peer: markers, menus and the camera.
#include "Game/Buildings/Building.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/Death/Death.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/dynamic/ControlGroup.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/gui/interface/windows/FindNearestEntityInZone.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "Game/gui/interface/windows/SelectedGold.h"
#include "Game/gui/interface/windows/SelectionMarkers.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"
#include "Game/gui/interface/windows/frames/EntityListPanel.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "Game/gui/interface/windows/frames/PartyPanel.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Zone.h"

namespace Game::Ui {

namespace {

// Source name passed with this code's debug warnings.
constexpr const char* kSelectionSource = "gui/interface/windows/gameWindow";
constexpr const char* kMenuParent = "place_but_action";
// Gesture codes as an event's mode carries them; MouseLocks::KindForInput turns them into the lock
// kind to test. RIGHT_BUTTON_INPUT is a separate code, used only when a click is handed on to the
// controls.
constexpr int GESTURE_RIGHT = 1;
constexpr int GESTURE_DOUBLE = 2;
constexpr int RIGHT_BUTTON_INPUT = 512;

// A null entity gives an empty name, so callers need no check of their own.
std::string EntityMenuName(const xEntity::eEntity* entity) { return entity ? std::string(entity->RawId().Text()) + "_main" : ""; }

// The part of the zone's id after the last at sign, "_zone" and "_main".
std::string ZoneMenuName(const xHelper::eZone* zone) { return zone ? zone->Name() + "_zone_main" : ""; }

// May be null, so callers test it before asking about ownership, flags or fog.
const Kingdom* SelectingKingdom() { return EntitySelect::CurrentKingdom(); }

void FocusCameraOn(xEntity::eEntity* entity, bool follow) { FocusCameraOnEntity(entity, follow); }

// Whether a right click on the entity asks for an explore flag rather than an order.
bool ShouldExplore(xEntity::eEntity* entity, const Kingdom& kingdom) {
    // With no entity given, the first item of the scene's selection list that has one stands in
    // for it. The assignment inside the condition both keeps and tests it, so a list without
    // entities leaves the pointer null and the answer is to explore.
    if (!entity)
        if (GameEntitySelectionControl* control = GameEntitySelectionControl::Current())
            for (const EntitySelect::SelectionItem& item : control->Entities().List())
                if ((entity = item.Entity())) break;
    if (!entity) return true;
    // A flag that already contains this kingdom is no place to explore. RightClickFlagCommand
    // tests the window's own selection for this beforehand, so here it matters for an entity taken
    // from the list.
    if (const Flags::FlagView* view = Flags::FindFlagView(entity); view && view->ContainsKingdom(kingdom.GetDescriptor())) return false;
    // What cannot die, or is dead, gets no order.
    if (!Death::IsEntityAlive(entity)) return true;
    // A living entity hidden by fog asks for exploring; a visible one can take an attack or
    // protect order.
    return FogOfWar::IsEntityHidden(entity, kingdom);
}

}  // namespace

// Makes the item the window's selection and brings markers, menu, panels, flag control and camera
// in line with it. With focus 0 the camera stops following, with 1 it goes to the selection, and
// with 2 it does so only if it was following already.
void MainGameWindow::Select(const EntitySelect::SelectionItem& item, int focus, bool playSound, bool showMenu) {
    // Both conditions must hold for a refusal: an item without the selectable flag still passes
    // when its kind lies below KIND_UNSELECTABLE. A refused item leaves the present selection
    // untouched.
    if (!item.type.Flag(EntitySelect::FLAG_SELECTABLE) && item.type.kind >= EntitySelect::KIND_UNSELECTABLE) {
        const std::string what = item.zone ? item.zone->Id().str() : item.Entity() ? std::string(item.Entity()->RawId().Text()) : std::string();
        xDebug::Warning(0, kSelectionSource, 1656, format("attempt to select unselectable entity or zone: '%1%', type=%2%", what, item.type.kind));
        return;
    }
    xEntity::eEntity* entity = item.Entity();
    // Both comparisons must be made before m_selection is overwritten. Two items without an entity
    // count as the same entity, so a change from one zone to another shows only in sameZone.
    const bool newEntity = entity != m_selection.GetEntity();
    const bool sameZone = item.zone == m_selection.GetZone();
    // Has to be set before OnBuildingSelected runs, which otherwise stops after setting the
    // production panel. InfrequentUpdate clears it once the panels have seen the change.
    m_selectionChanged = true;
    // Must come before Set: Deselect uses the old m_selection to hide its menu and then clears it.
    if (newEntity || !sameZone) Deselect();
    m_selection.Set(item);
    m_lastSelectionKind = item.type.kind;
    const int kind = item.type.kind;
    // Selecting the same entity again skips markers and menus, which is why Reselect empties
    // m_selection first.
    if (newEntity && entity) {
        switch (kind) {
            case EntitySelect::KIND_BUILDING: OnBuildingSelected(entity, playSound, showMenu); break;
            case EntitySelect::KIND_FLAG: {
                const Flags::FlagView* view = Flags::FindFlagView(entity);
                const Kingdom* kingdom = SelectingKingdom();
                // For a flag without this kingdom the call still matters, since ShowMenuGroup
                // closes the open groups before it looks at show.
                ShowMenuGroup("flag_main", view && kingdom && view->ContainsKingdom(kingdom->GetDescriptor()));
                break;
            }
            case EntitySelect::KIND_UNIT:
                SpawnUnitMarker(m_unitMarker, entity);
                // Other units get the marker but no menu of their own.
                if (item.type.relation == 3 && EntityClasses::IsHero(entity)) ShowEntityMenu(entity, true);
                break;
            case EntitySelect::KIND_CHEST:
                SpawnUnitMarker(m_unitMarker, entity);
                Sound::OnBuildingSelected(entity);
                break;
            default: break;
        }
    }
    // Not tied to a change of zone: selecting the same zone again spawns its marker and shows its
    // menu anew.
    if (kind == EntitySelect::KIND_ZONE) {
        SpawnZoneMarker(m_areaMarker, item.zone);
        ShowSelectionMenu(m_selection, true);
        // The sound is that of the entity found in the zone; a zone where none is found stays
        // silent.
        if (xEntity::eEntity* marked = FindNearestEntityInZone(item.zone)) Sound::OnBuildingSelected(marked);
    }
    if (!sameZone || newEntity) {
        m_entityInfoPanel->ShowSelection(m_selection, kind, true);
        m_entityListPanel->SetEntity(m_selection.GetEntity());
    }
    // The new selection is offered as the target of an order flag. If that ended the flag control,
    // the selection is built again, because the control may no longer hold back its menu. The
    // nested Select finds the control inactive from the start, so it can't reselect a second time.
    if (kind != EntitySelect::KIND_FLAG) {
        const bool flagWasActive = m_controls.IsControlActive(InteractionControls::UI_CONTROL_FLAG);
        GetFlagControl().PlaceOrderFlag(m_selection.Item());
        if (flagWasActive && !m_controls.IsControlActive(InteractionControls::UI_CONTROL_FLAG)) Reselect(showMenu);
    }
    // Deselect leaves m_cameraFollowsSelection alone, so following survives a change of selection.
    // For example, a unit selected with focus 1 sets it, a next unit with focus 2 is followed too,
    // one with focus 0 clears it, and focus 2 after that leaves the camera where it is.
    if (focus == 0) {
        m_cameraFollowsSelection = false;
    } else if ((focus == 1 || (focus == 2 && m_cameraFollowsSelection)) && m_selection.GetEntity()) {
        xEntity::eEntity* selected = m_selection.GetEntity();
        // For a flag the camera goes to the entity it is attached to, and stays put when there is
        // none. Zones and chests don't move it.
        if (kind == EntitySelect::KIND_FLAG) {
            const Flags::FlagView* view = Flags::FindFlagView(selected);
            xEntity::eEntity* target = view ? view->FlaggedEntity() : nullptr;
            if (target) {
                m_cameraFollowsSelection = true;
                FocusCameraOn(target, true);
            }
        } else if (kind == EntitySelect::KIND_UNIT || kind == EntitySelect::KIND_BUILDING) {
            m_cameraFollowsSelection = true;
            FocusCameraOn(selected, true);
        }
    }
}

// Selects without moving the camera, which also ends following, and without a building's sound.
void MainGameWindow::SelectEntityRef(xEntity::eEntity* entity) { Select(EntitySelect::MakeItem(entity), 0, false, true); }

// Runs the whole of Select again for the current selection and returns its entity, null for a
// zone. The copy is needed because Clear empties m_selection before Select reads the item. As it
// is empty by then, the Deselect inside Select removes markers and panel contents but returns
// before it touches the camera or the gold text.
xEntity::eEntity* MainGameWindow::Reselect(bool showMenu) {
    const SelectedEntityInfo copy = m_selection;
    if (copy.IsZoneOrEntitySelected()) ShowSelectionMenu(copy, false);
    m_selection.Clear();
    Select(copy.Item(), 0, false, showMenu);
    return copy.GetEntity();
}

// Markers and panels are cleared even when nothing is selected; camera, menu and gold text only
// when something was. The panel pointers may be null here, unlike in Select, which uses them
// unchecked.
void MainGameWindow::Deselect() {
    DeleteMarker(m_areaMarker);
    DeleteAttachedMarker(m_unitMarker);
    if (m_productionPanel) m_productionPanel->Release();
    if (m_partyPanel) m_partyPanel->HideAndReselect(false);
    if (m_entityInfoPanel) m_entityInfoPanel->Clear();
    if (m_entityListPanel) m_entityListPanel->SetEntity(nullptr);
    if (!m_selection.IsZoneOrEntitySelected()) return;
    FocusCameraOn(nullptr, false);
    // Needs the selection still filled, as the menu's name comes from it. A closing window leaves
    // menus and gold text alone.
    if (!m_closing) ShowSelectionMenu(m_selection, false);
    m_selection.Clear();
    m_selectionChanged = true;
    // While the flag control runs, the gold text is left as it is.
    if (!m_closing && !m_controls.IsControlActive(InteractionControls::UI_CONTROL_FLAG)) ShowSelectedGold("");
}

// Called by Select and again on each InfrequentUpdate while a building is selected. The production
// panel is set every time; sound, sellers, marker and menu follow only while m_selectionChanged is
// set, so not on every update.
void MainGameWindow::OnBuildingSelected(xEntity::eEntity* building, bool playSound, bool showMenu) {
    m_productionPanel->SetBuilding(building);
    if (!m_selectionChanged) return;
    if (playSound) Sound::OnBuildingSelected(building);
    const Kingdom* kingdom = SelectingKingdom();
    // Only a building of the current kingdom may become the seller of the recruit and building
    // controls.
    if (!kingdom || GetEntityKingdom(building) != kingdom->GetDescriptor()) {
        ControlsListWrap(kWindowName, "LIST_hero", true);
        ControlsListWrap(kWindowName, "LIST_build", true);
    } else {
        UpdateSellers(building);
    }
    SpawnBuildingMarker(m_areaMarker, building);
    // A building that isn't ready has its menu hidden, and the other groups are closed with it.
    if (showMenu) ShowSelectionMenu(m_selection, m_selection.IsSelectedBuildingReady(false, false));
}

// Menu and sellers are renewed only for the selected building of the current kingdom, but the
// refresh at the end runs for any building, because other menus may depend on it.
void MainGameWindow::OnBuildingChanged(xEntity::eEntity* building) {
    const Kingdom* kingdom = SelectingKingdom();
    if (IsSelected(building) && kingdom && GetEntityKingdom(building) == kingdom->GetDescriptor()) {
        // A finished or upgraded building may sell other things than before.
        if (m_selectionChanged) UpdateSellers(building);
        // The tests before and after are opposites: a fresh selection updates its sellers before
        // the menu is shown, an older one afterwards.
        ShowEntityMenu(building, true);
        if (!m_selectionChanged) UpdateSellers(building);
    }
    // Availability and prices of every shown menu may follow from what the building now offers.
    RefreshDynamicControls(false, true);
    m_hintPanel->Refresh();
}

// An entity without a seller leaves both controls with the building they had. One with a seller
// sets each control, to null where it lacks that kind of goods.
void MainGameWindow::UpdateSellers(xEntity::eEntity* building) {
    if (!Trading::GetEntitySeller(building)) return;
    const Building* extender = Building::FromEntity(building);
    // Units on offer don't count while the Building extender reports IsBuilding(); an entity
    // without that extender isn't held back. Buildings on offer have no such condition.
    const bool sellsHeroes = Trading::EntitySeller::HasCommodities(building, Trading::CT_UNIT) && !(extender && extender->IsBuilding());
    GetRecruitControl().SetBuilding(sellsHeroes ? building : nullptr);
    GetBuildingControl().SetSeller(Trading::EntitySeller::HasCommodities(building, Trading::CT_BUILDING) ? building : nullptr);
}

// Closes all groups first, so at most the named one is open afterwards. A name without a group
// therefore just closes the menus, whatever show says.
void MainGameWindow::ShowMenuGroup(const std::string& name, bool show) {
    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
    groups.CloseAll();
    if (GUI::Dynamic::ControlGroup* group = groups.FindGroup(name)) {
        if (show) {
            group->Show(kWindowName, kMenuParent, 0, 0, true);
            group->Activate(true);
        } else {
            group->Hide();
        }
    }
    // Only a warning: the group stays as it was set above.
    if (!IsOnTop()) xDebug::Warning(0, kSelectionSource, 640, "main game window wasn't on top during menu group creation");
}

void MainGameWindow::ShowEntityMenu(const xEntity::eEntity* entity, bool show) { ShowMenuGroup(EntityMenuName(entity), show); }

// Zones have menus named after the zone; any other kind goes by its entity.
void MainGameWindow::ShowSelectionMenu(const SelectedEntityInfo& selection, bool show) {
    if (selection.GetKind() == EntitySelect::KIND_ZONE)
        ShowMenuGroup(ZoneMenuName(selection.GetZone()), show);
    else
        ShowEntityMenu(selection.GetEntity(), show);
}

// An entity hidden by fog isn't focused, so the camera doesn't give away its place. Without a
// current kingdom the fog test is skipped.
void MainGameWindow::FocusCameraOnSelection() {
    xEntity::eEntity* selected = m_selection.GetEntity();
    const Kingdom* kingdom = SelectingKingdom();
    if (selected && kingdom && FogOfWar::IsEntityHidden(selected, *kingdom)) return;
    FocusCameraOn(selected, true);
}

// Returns false and starts nothing when the right gesture is locked, the cooldown still runs or
// the control can't be activated. RightClickFlagCommand relies on this before it offers a target.
bool MainGameWindow::StartFlagControl(int type) {
    if (MouseLocks::Instance().IsLocked(MouseLocks::KindForInput(GESTURE_RIGHT)) || !IsCooldownOver() ||
        !m_controls.CanActivateControl(InteractionControls::UI_CONTROL_FLAG))
        return false;
    GetFlagControl().StartWithType(type);
    return true;
}

// Picks the flag for a right click. The order of tests decides: a running flag control or a
// selected flag of this kingdom asks for nothing new, then exploring is considered, and only then
// attack or protect.
void MainGameWindow::RightClickFlagCommand() {
    if (m_controls.IsControlActive(InteractionControls::UI_CONTROL_FLAG)) return;
    const Kingdom* kingdom = SelectingKingdom();
    if (!kingdom) return;
    xEntity::eEntity* selected = m_selection.GetEntity();
    if (const Flags::FlagView* view = Flags::FindFlagView(selected); view && view->ContainsKingdom(kingdom->GetDescriptor())) {
        m_controls.DeactivateControl(InteractionControls::UI_CONTROL_FLAG);
        return;
    }
    if (ShouldExplore(selected, *kingdom)) {
        StartFlagControl(Flags::KIND_EXPLORE);
        return;
    }
    int relation = 0;
    // Attack needs a known relation of 1; any other relation, or a failed lookup, gives a protect
    // flag.
    const bool enemy = Flags::RelationTo(kingdom->GetDescriptor(), selected, relation) && relation == 1;
    // The selection is offered only once the control has started.
    if (StartFlagControl(enemy ? Flags::KIND_ATTACK : Flags::KIND_PROTECT)) m_controls.OfferSelectionToControls(m_selection.Item());
}

// Only the first item of the list counts. A running party control takes it in place of the window,
// and a running build control leaves the selection as it is.
void MainGameWindow::OnSelectionGesture(const eEvent& event) {
    const auto* data = event.DataAs<EntitySelect::SelectionListEventData>();
    if (!data || data->list.empty()) return;
    if (MouseLocks::Instance().IsLocked(MouseLocks::KindForInput(data->mode))) return;
    const EntitySelect::SelectionItem& item = data->list.front();
    if (m_controls.IsControlActive(InteractionControls::UI_CONTROL_PARTY)) {
        GetPartyControl().OfferSelection(item);
        return;
    }
    if (m_controls.IsControlActive(InteractionControls::UI_CONTROL_BUILD) || item.type.kind == EntitySelect::KIND_OTHER) return;
    // A double click (mode 2) passes focus 1 and brings the camera along; other gestures pass 0.
    // Clicking the already selected building again plays no sound.
    Select(item, data->mode == GESTURE_DOUBLE ? 1 : 0, item.Entity() != m_selection.GetEntity(), true);
}

// The scene has lost its selection. With no control running the window follows; otherwise a zone,
// or an entity whose UnitDeath names a grave, is put back into the scene, and any other entity is
// deselected.
void MainGameWindow::OnSceneSelectionDropped() {
    if (!m_controls.IsAnyControlActive()) {
        Deselect();
        return;
    }
    if (!m_selection.IsZoneOrEntitySelected()) return;
    GameEntitySelectionControl* control = GameEntitySelectionControl::Current();
    xEntity::eEntity* selected = m_selection.GetEntity();
    if (!selected) {
        // A zone stays the scene's selection while a control runs.
        if (control) control->Entities().SetSelection(m_selection.Item());
        return;
    }
    const UnitDeath* death = FindExtender<UnitDeath>(selected);
    if (death && !death->GraveName().empty()) {
        if (control) control->Entities().SetSelection(m_selection.Item());
        return;
    }
    Deselect();
}

// Acts on the right button only, and not while the build or party control runs or the gesture is
// locked.
void MainGameWindow::OnMapClicked(const eEvent& event) {
    const auto* data = event.DataAs<EntitySelect::ReleaseEventData>();
    if (!data) return;
    if (m_controls.IsControlActive(InteractionControls::UI_CONTROL_BUILD) || m_controls.IsControlActive(InteractionControls::UI_CONTROL_PARTY))
        return;
    if (MouseLocks::Instance().IsLocked(MouseLocks::KindForInput(data->mode))) return;
    if (data->mode != GESTURE_RIGHT) return;
    // Comes before the input is handed on, so a flag control started by this click is already
    // active when the controls receive the same click.
    RightClickFlagCommand();
    m_controls.HandleInputAll(RIGHT_BUTTON_INPUT, data->x, data->y);
}

// The camera is reached by event only. Deselect sends a null entity with follow off.
void FocusCameraOnEntity(xEntity::eEntity* entity, bool follow) {
    eEvent(Camera::EV_LOOK_AT, new Camera::LookAtEventData(entity, follow)).Send();
}

}  // namespace Game::Ui
