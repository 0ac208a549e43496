// The selection panel itself: its construction, the dispatch of a selection to its view, the
// slide, the sub-panels with the visitors list, and the default flag-prize counters. The four
// views are in EntityInfoPanelViews.cpp.
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"

#include <cstdlib>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/Flag.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/guiHelpers/EntityTexts.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/SelectedGold.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"

namespace Game::Ui {

namespace {

// Each name is used as the target control of its own property batch, so it has to match the layout
// letter for letter, odd spelling included.
constexpr const char* kInventoryContainers[] = {"inventory_sitizens_container", "inventory_items_container",
                                                "inventory_bottle_container", "inventory_artefact_container"};

// The kingdom whose banner colour the panel shows: a flag's view's, none for a chest, otherwise the
// entity's.
KingdomDescriptor BannerKingdom(const SelectedEntityInfo& selection) {
    // Whichever branch runs, a missing entity or flag view ends in a default-constructed
    // descriptor, so the caller can turn the result into a colour text without a check of its own.
    const xEntity::eEntity* entity = selection.GetLinkedEntity();
    switch (selection.GetKind()) {
        case EntitySelect::KIND_FLAG: {
            const Flags::FlagView* view = Flags::FindFlagView(entity);
            return view ? view->DisplayedKingdom() : KingdomDescriptor();
        }
        case EntitySelect::KIND_CHEST: return KingdomDescriptor();
        default: return entity ? GetEntityKingdom(entity) : KingdomDescriptor();
    }
}

}  // namespace

EntityInfoPanel::EntityInfoPanel(MainGameWindow* window) : m_window(window) {
    SetHandler(EV_INTERFACE_TICK, true);
    SetHandler(EV_PLAY_STARTED, true);
    SetHandler(EV_ENTITY_REMOVED, true);
    ListenToCounters();
    // The height is read last, so a height property of an unexpected type costs only the height:
    // the settings are loaded by then, and the constructor still completes.
    Guarded("construction", [this] {
        GUI::AutoChangeProperty batch(m_window);
        batch.SetBool("but_castle_citizen_visible", false);
        LoadEntityInfoSettings(EntityInfoSettings::kFile, m_settings);
        ReadHeight();
    });
}

EntityInfoPanel::~EntityInfoPanel() {
    // The event handlers go first, before the early return below, so they are dropped even when
    // the window is missing or no longer valid and there are no counters to detach from.
    DropHandlers();
    // The counters may outlive the panel: they must not call it afterwards.
    GUI::BaseComponent* root = m_window && m_window->IsValid() ? m_window->GetRootComponent() : nullptr;
    if (!root) return;
    for (const char* name : kFlagCostCounters)
        GUI::Counter::SetListener(nullptr, root->FindChild(name, true));
}

std::string EntityInfoPanel::WindowName() const { return m_window ? m_window->GetName() : std::string(); }

bool EntityInfoPanel::IsWindowOpen() const { return m_window && m_window->IsOpened(); }

// Runs a piece of panel work and swallows only GUI::bad_get; other exceptions pass through. The
// rest of the failed call is skipped, not retried. The reported flag is shared by all operations,
// so after the first warning a failure in a different operation is silent too.
void EntityInfoPanel::Guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const GUI::bad_get&) {
        // A layout whose property has another type than the panel reads: the panel keeps going
        // without this call, and says so once.
        if (!m_badGetReported)
            xDebug::Warning(0, kSource, __LINE__, format("EntityInfoPanel: %1%: a layout property has an unexpected type", what));
        m_badGetReported = true;
    }
}

// The height is the distance of the slide: the hidden position is -m_height and the shown one is
// 0. If the control is not found, m_height keeps the value it had.
void EntityInfoPanel::ReadHeight() {
    const GUI::BaseComponent* panel = GUI::Application::Instance().FindComponent(WindowName(), kPanelName);
    if (!panel) {
        xDebug::Warning(0, kSource, __LINE__, format("Failed find control '%1%'", kPanelName));
        return;
    }
    m_height = panel->GetProperty(GUI::GetPropertyId("height")).GetInt();
}

// Does nothing without a valid window, and skips a counter that the layout lacks. The destructor
// undoes this registration.
void EntityInfoPanel::ListenToCounters() {
    GUI::BaseComponent* root = m_window && m_window->IsValid() ? m_window->GetRootComponent() : nullptr;
    if (!root) return;
    for (const char* name : kFlagCostCounters)
        if (GUI::BaseComponent* counter = root->FindChild(name, true)) GUI::Counter::SetListener(this, counter);
}

// ---- the caches ------------------------------------------------------------------------------------

void EntityInfoPanel::ClearCaches() {
    m_level = nullptr;
    m_health = nullptr;
    m_mana = nullptr;
    m_unit = nullptr;
    m_home = nullptr;
    m_building = nullptr;
    m_behaviour = nullptr;
    m_hasFlag = false;
    m_entity.Set(nullptr);
}

// The link reads null once its entity is gone, but the cached pointers do not notice that
// themselves. Code that goes on to use them calls this first.
void EntityInfoPanel::DropCachesOfGoneEntity() {
    if (!m_entity.Get()) ClearCaches();
}

// The flag is looked up anew on each call through the entity that carries it, so a flag that has
// been taken down gives null even while m_hasFlag is still set.
Flags::Flag* EntityInfoPanel::ShownFlag() const { return m_hasFlag ? Flags::FindFlag(m_entity.Get()) : nullptr; }

// ---- what the main window calls ----------------------------------------------------------------

void EntityInfoPanel::ShowSelection(const SelectedEntityInfo& selection, int kind, bool changed) {
    // The view is chosen by the kind argument, while the markers and the zone test use the
    // selection's own kind. A layout error inside a view also skips the slide at the end.
    Guarded("ShowSelection", [&] {
        DropCachesOfGoneEntity();
        ShowSelectionMarkers(selection);
        // A zone updates the markers only: no view is filled and the panel does not slide up.
        if (selection.GetKind() == EntitySelect::KIND_ZONE) return;
        xEntity::eEntity* entity = selection.GetLinkedEntity();
        switch (kind) {
            case EntitySelect::KIND_FLAG:
                // What is selected here is the flag's own entity. The panel shows the entity the
                // flag stands on, so the path goes from the view to its carrier and then to the
                // carrier's flag; if either the view or the flag is missing, no view is filled.
                if (const Flags::FlagView* view = Flags::FindFlagView(entity)) {
                    xEntity::eEntity* carrier = view->FlaggedEntity();
                    if (Flags::Flag* flag = Flags::FindFlag(carrier)) ShowFlag(carrier, flag, changed);
                }
                break;
            case EntitySelect::KIND_UNIT: ShowUnit(entity, selection, changed); break;
            case EntitySelect::KIND_BUILDING: ShowBuilding(entity, selection, changed); break;
            case EntitySelect::KIND_CHEST: ShowChest(entity, changed); break;
            default: xDebug::Error(kSource, __LINE__, "selected entity of unexpected type!"); break;
        }
        // Only a new selection raises the panel. A repeated refresh of the same one leaves the
        // slide alone, so it cannot pull up a panel that is on its way down.
        if (changed) SlideUp();
    });
}

void EntityInfoPanel::ShowSelectionMarkers(const SelectedEntityInfo& selection) {
    const xEntity::eEntity* entity = selection.GetLinkedEntity();
    const bool unit = selection.GetKind() == EntitySelect::KIND_UNIT;
    GUI::AutoChangeProperty batch(m_window);
    batch.SetBool("infopanel_marker_leader_status", unit && EntitySelect::IsPartyLeader(entity));
    // This marker comes from the selected item's type flags, not from the entity, and unlike its
    // neighbours it is not limited to units.
    batch.SetBool("infopanel_marker_lord_status", selection.Item().type.Flag(EntitySelect::FLAG_NAMED));
    batch.SetBool("PANEL_RIP", unit && entity && Death::IsUnitDead(entity));
    batch.SetString("PANEL_banner_color", KingdomColorText(BannerKingdom(selection)));
}

void EntityInfoPanel::Clear() {
    Guarded("Clear", [this] {
        // The caches go first, so nothing later in this call can work from the entity that was
        // deselected. Passing false for the reward panel also keeps ShowPanels from calling
        // ClearSelection.
        ClearCaches();
        ShowPanels(false, false);
        HideInventoryContainers();
        GUI::AutoChangeProperty batch(m_window);
        batch.SetBool("panel_obj_ttx_visible", false);
        SlideDown();
    });
}

void EntityInfoPanel::HideNow() {
    if (!m_settings.autoMinimize || !IsWindowOpen()) return;
    // Position and target are set to the same value, which SlideStep takes as being at rest, so
    // the panel jumps down with no animation. The next SlideUp then starts from rest with its full
    // delay.
    m_bottom = m_targetBottom = -m_height;
    m_delayTimer = 0.0f;
    Guarded("HideNow", [this] { WriteBottoms(); });
}

void EntityInfoPanel::UpdateFlagCost(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom) {
    const Kingdom* current = EntitySelect::CurrentKingdom();
    // Kingdoms are matched by descriptor name. A prize change made by another kingdom is ignored
    // without a warning, since the panel shows only the current kingdom's prize.
    if (!current || kingdom.GetName() != current->GetDescriptor().GetName()) return;
    // Caches of a vanished entity are dropped before the comparison, so the check below is made
    // against an entity that still exists or against null.
    DropCachesOfGoneEntity();
    if (entity != m_entity.Get()) {
        xDebug::Warning(0, kSource, __LINE__,
                        "EntityInfoPanel::UpdateFlagCost called for the entity which is not equal to the selected entity");
        return;
    }
    const Flags::Flag* flag = ShownFlag();
    if (!flag) return;
    // The fraction is cut off, so a prize of 149.7 is shown as 149. A negative result leaves the
    // text as it was.
    const int prize = static_cast<int>(flag->GetPrize(*current));
    if (prize >= 0) SetSelectedGoldText(prize);
}

// ---- the slide ---------------------------------------------------------------------------------

void EntityInfoPanel::SlideUp() {
    if (!m_settings.autoMinimize) return;
    // The delay starts only from rest. If a slide is pending or running, just the target changes:
    // a panel at 0 still waiting to go down gets the target 0 again and never moves, and one
    // halfway down turns back without a new wait.
    if (m_targetBottom == m_bottom) m_delayTimer = m_settings.delayUp;
    m_targetBottom = 0;
}

void EntityInfoPanel::SlideDown() {
    // Unlike SlideUp, this needs an open window; with a closed one the target stays as it was.
    if (!m_settings.autoMinimize || !IsWindowOpen()) return;
    if (m_targetBottom == m_bottom) m_delayTimer = m_settings.delayDown;
    m_targetBottom = -m_height;
}

void EntityInfoPanel::SlideStep(float dt) {
    if (!m_settings.autoMinimize) return;
    // The timer keeps falling below zero after the delay is over. That does no harm, because a
    // slide that starts from rest sets it afresh.
    m_delayTimer -= dt;
    if (m_delayTimer > 0.0f) return;
    if (m_targetBottom == m_bottom || !IsWindowOpen()) return;
    const int direction = m_targetBottom > m_bottom ? 1 : -1;
    // The step carries the sign of the direction, and each direction has its own speed: dt 0.1
    // with speedDown 200 gives -20.
    const float step = static_cast<float>(direction) * dt * (direction > 0 ? m_settings.speedUp : m_settings.speedDown);
    m_bottom = static_cast<int>(static_cast<float>(m_bottom) + step);
    const float next = static_cast<float>(m_bottom) + step;
    // Looks one step ahead and snaps to the target if that step would pass it, so the panel cannot
    // overshoot. Going up from -10 by 4, the first tick gives -6 (next would be -2); the second
    // gives -2, whose next would be 2, so the panel lands on 0.
    if (direction > 0 ? next > static_cast<float>(m_targetBottom) : next < static_cast<float>(m_targetBottom)) m_bottom = m_targetBottom;
    WriteBottoms();
}

void EntityInfoPanel::WriteBottoms() {
    {
        GUI::AutoChangeProperty batch(m_window, kPanelName);
        batch.SetInt("bottom", m_bottom);
    }
    GUI::AutoChangeProperty batch(m_window, kMagicPanelName);
    // The second panel rides 15 above the top edge of the first. With a height of 200 it sits at
    // 215 when the panel is up (bottom 0) and at 15 when it is hidden (bottom -200).
    batch.SetInt("bottom", m_height + m_bottom + 15);
}

// ---- the sub-panels ----------------------------------------------------------------------------

void EntityInfoPanel::ShowPanels(bool ttxVisible, bool rewardVisible) {
    // The selection is cleared before the two properties are written, so the visibility set below
    // has the last word over anything the clearing changes.
    if (rewardVisible) ClearSelection();
    GUI::AutoChangeProperty batch(m_window);
    batch.SetBool("panel_obj_ttx_visible", ttxVisible).SetBool("panel_reward_default_visible", rewardVisible);
}

namespace {

// Writes all four buttons each time, so that at most the one just chosen stays checked; the sell
// button is always unchecked.
void CheckInfoButtons(MainGameWindow* window, bool ttx, bool visitor, bool reward) {
    if (!window) return;
    window->SetChildChecked("but_build_ttx", ttx);
    window->SetChildChecked("but_build_visitor", visitor);
    window->SetChildChecked("but_build_sell", false);
    window->SetChildChecked("but_reward_default", reward);
}

}  // namespace

void EntityInfoPanel::ShowTtxPanel() {
    Guarded("ShowTtxPanel", [this] {
        // The choice of list below reads m_hasFlag and m_home, so both must first be cleared if
        // their entity is gone.
        DropCachesOfGoneEntity();
        CheckInfoButtons(m_window, true, false, false);
        ShowPanels(true, false);
        if (m_hasFlag)
            FillFlagHeroesList();
        else
            FillHomeVisitorsList();
    });
}

void EntityInfoPanel::ShowVisitorPanel() {
    Guarded("ShowVisitorPanel", [this] {
        CheckInfoButtons(m_window, false, true, false);
        ShowPanels(false, false);
    });
}

void EntityInfoPanel::ShowRewardPanel() {
    Guarded("ShowRewardPanel", [this] {
        CheckInfoButtons(m_window, false, false, true);
        ShowPanels(false, true);
        // Comes after ShowPanels, which clears the selection: a slide down requested by that
        // clearing would be overruled by the target set here.
        SlideUp();
    });
}

void EntityInfoPanel::HideInventoryContainers() {
    for (const char* container : kInventoryContainers) {
        GUI::AutoChangeProperty batch(m_window, container);
        batch.SetBool("visible", false);
    }
}

// ---- the visitors list -------------------------------------------------------------------------

void EntityInfoPanel::FillVisitorRow(const ControlsListWrap& list, int row, const xEntity::eEntity* visitor) const {
    // The row has to exist before its properties are written, and the row argument must be the
    // index of the one just added. The visitor is dereferenced, so callers filter out nulls.
    list.AddItem(false);
    std::string name;
    GetEntityDisplayName(visitor, name);
    const Level* level = FindExtender<Level>(visitor);
    GUI::AutoChangeProperty batch(list, row);
    batch.SetString("unit_image", EntityImageKey(visitor)).SetString("unt_name", name);
    batch.SetString("unit_lvl", level ? LevelText(level->GetLevel()) : std::string());
    // The actor id in the tag ties the row to its entity, whatever position sorting gives it.
    batch.SetString("tag", std::to_string(visitor->ActorId()));
}

void EntityInfoPanel::FillFlagHeroesList() {
    Flags::Flag* flag = ShownFlag();
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    // These checks come before the list is opened, so without a flag, an entity or a current
    // kingdom the list is not touched.
    if (!flag || !m_entity.Get() || !kingdom) return;
    const ControlsListWrap list(MainGameWindow::kWindowName, kVisitorList, true);
    const Utility::EntitySmartVector* heroes = flag->Heroes(*kingdom);
    if (!heroes) return;
    list.DisableSelection();
    int row = 0;
    // The row number advances only for heroes that are still there: for A, null, B the rows are 0
    // and 1, with no gap. Sorting waits until all rows are written, because they are addressed by
    // index.
    for (xEntity::eEntity* hero : *heroes)
        if (hero) FillVisitorRow(list, row++, hero);
    list.SortItems(true);
}

void EntityInfoPanel::FillHomeVisitorsList() {
    // Only entities with a cached home have visitors to list; for others the list is left as it
    // is.
    if (!m_home) return;
    const ControlsListWrap list(MainGameWindow::kWindowName, kVisitorList, true);
    list.DisableSelection();
    int row = 0;
    for (xEntity::eEntity* visitor : m_home->Visitors())
        if (visitor) FillVisitorRow(list, row++, visitor);
    list.SortItems(true);
}

// ---- the default flag prizes -------------------------------------------------------------------

void EntityInfoPanel::InitFlagCostCounters() {
    GUI::BaseComponent* root = m_window && m_window->IsValid() ? m_window->GetRootComponent() : nullptr;
    if (!root) return;
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    // Setting a counter can report back to this panel as its listener. While the mark is set,
    // OnCounterChanged ignores such reports, so filling in the defaults is not taken for a user's
    // change.
    m_writingCounters = true;
    for (int kind = 0; kind < static_cast<int>(kFlagCostCounters.size()); ++kind) {
        // Without a current kingdom each counter shows 100. The position in kFlagCostCounters
        // doubles as the flag kind, so reordering that array would attach prices to the wrong
        // kinds.
        const float cost = kingdom ? kingdom->GetDefFlagCost(kind) : 100.0f;
        SetCounterValue(std::to_string(static_cast<int>(cost)), root->FindChild(kFlagCostCounters[static_cast<size_t>(kind)], true), this);
    }
    m_writingCounters = false;
}

void EntityInfoPanel::OnCounterChanged(const std::string& value, GUI::Counter* counter) {
    if (m_writingCounters || !counter) return;
    const std::string name = counter->GetName();
    for (int kind = 0; kind < static_cast<int>(kFlagCostCounters.size()); ++kind) {
        // The counter is recognised by name, and its index is the kind passed to the kingdom. A
        // counter with another name falls through the loop and changes nothing.
        if (name != kFlagCostCounters[static_cast<size_t>(kind)]) continue;
        // The leading digits; none reads as 0.
        const int cost = std::atoi(value.c_str());
        if (const Kingdom* kingdom = EntitySelect::CurrentKingdom()) kingdom->SetDefFlagCostByUser(kind, static_cast<float>(cost));
        return;
    }
}

// ---- events ------------------------------------------------------------------------------------

void EntityInfoPanel::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_INTERFACE_TICK: Guarded("slide", [this] { SlideStep(kTickStep); }); break;
        case EV_PLAY_STARTED: Guarded("flag costs", [this] { InitFlagCostCounters(); }); break;
        case EV_ENTITY_REMOVED:
            // The removed entity may still be reachable through the link at this moment, so it is
            // compared directly. The call after it covers a link that has already gone null,
            // whichever entity the event names.
            if (const auto* data = event.DataAs<xEntity::eEntityEventData>(); data && data->Entity() == m_entity.Get())
                ClearCaches();
            DropCachesOfGoneEntity();
            break;
        default: break;
    }
}

}  // namespace Game::Ui
