/*
 * Keeps a list control, a picked hero and the resurrect button in step with the grave manager's
 * record of one kingdom's dead. Open binds the building, makes the panel visible and subscribes it
 * to the periodic quant; each quant runs Refresh, which rebuilds m_units, refills the rows and
 * ends in SelectHero, the place where the button's state is decided. The actions at the end of the
 * file reach the same panel through the main game window. Entities are held by soft links and
 * named in the list by decimal ids, so a stored pick has to be looked up again before use.
 */
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Death/GraveExtender.h"
#include "Game/Death/GraveManager.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "engine/core/ObjectId.h"
#include "engine/entity/World.h"

namespace Game::Ui {

namespace {

// Without a kingdom the gold is 0, so just a hero that costs nothing could then be affordable.
float GraveyardGold(const Kingdom* kingdom) { return kingdom ? kingdom->Get(TreasureKeeper::MONEY) : 0.0f; }

Kingdom* GraveyardPlayerKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

EntityCardPanel* GraveyardCard() {
    MainGameWindow* window = MainGameWindow::Existing();
    return window ? &window->GetEntityCardPanel() : nullptr;
}

// The entity whose decimal id the text holds, or null.
xEntity::eEntity* EntityOfDecimalId(const std::string& text) {
    if (text.empty()) return nullptr;
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    // Refuses text without leading digits and ids outside 0 to 65534. Without the upper bound the
    // cast to 16 bits would wrap, and "65541" would find the entity with id 5. Text after the
    // digits is ignored.
    if (end == text.c_str() || id < 0 || id >= 0xFFFF) return nullptr;
    return xEntity::Find(eEntityObjectId(static_cast<unsigned short>(id)));
}

GraveyardPanel* MainWindowGraveyard() {
    MainGameWindow* window = MainGameWindow::Existing();
    return window ? &window->GetGraveyardPanel() : nullptr;
}

}  // namespace

// Reset works on the members' default values here: m_cardOpened is still false, so the entity card
// is not touched during construction.
GraveyardPanel::GraveyardPanel(BasicWindow* owner) : m_window(owner) { Reset(); }

GraveyardPanel::~GraveyardPanel() {
    // The manager must not keep a subscriber that is about to be destroyed.
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
}

GraveExtender* GraveyardPanel::GetGraveExtender() const { return GraveExtender::Find(m_building.Get()); }

xEntity::eEntity* GraveyardPanel::GetUnit(int index) const {
    // An index in range can still give null, because the link empties when its entity is gone.
    return index >= 0 && index < m_unitCount ? m_units[static_cast<size_t>(index)].Get() : nullptr;
}

std::string GraveyardPanel::WindowName() const { return m_window ? m_window->GetName() : std::string(); }

void GraveyardPanel::SetPanelBool(const char* property, bool value) const {
    if (!m_window) return;
    GUI::AutoChangeProperty batch(m_window, kComponentName);
    batch.SetBool(property, value);
}

void GraveyardPanel::Open(xEntity::eEntity* building) {
    if (m_visible || !building) return;
    // Close keeps m_building, so the same building cannot be opened again until CloseAndForget has
    // cleared the link or the link no longer leads to a grave extender.
    if (GetGraveExtender() && m_building.Get() == building) return;
    if (!GraveExtender::Find(building)) return;
    m_building.Set(building);
    m_cardOpened = false;
    {
        const ControlsListWrap list(WindowName(), kListName, true);
        list.ResetSystemScroll();
    }
    // Must be set before Refresh below, which does nothing while the panel is not visible;
    // m_building is needed there too.
    m_visible = true;
    if (m_window) {
        GUI::AutoChangeProperty batch(m_window, kComponentName);
        batch.SetBool("effect_enabled", true);
        batch.SetBool("visible", true);
    }
    // Makes the first Refresh pick the top row.
    m_selectedIndex = 0;
    Refresh(KeepOrder);
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, m_period, true);
    if (xEntity::eEntity* hero = m_hero.Get())
        if (EntityCardPanel* card = GraveyardCard()) card->ShowEntity(hero);
}

void GraveyardPanel::Refresh(int order) {
    if (!m_visible || !GetGraveExtender()) return;
    // KeepOrder leaves the stored order alone, so the periodic refresh sorts again by whatever the
    // player chose last.
    if (order != KeepOrder) m_sortOrder = order;
    GraveManager* graves = GraveManager::Get();
    m_unitCount = 0;
    // All links are cleared first, so rows beyond the new count hold no hero of the previous list.
    for (auto& unit : m_units) unit.Set(nullptr);
    if (graves) {
        const GraveManager::KingdomDeadUnits& record = graves->GetKingdomDeadUnits(GetEntityKingdom(m_building.Get()));
        std::vector<xEntity::eEntity*> units;
        for (const auto& unit : record.units) {
            // The cut comes before the sort: with more than 32 dead, the first 32 of the record
            // are sorted, not the 32 cheapest.
            if (static_cast<int>(units.size()) >= kMaxUnits) break;
            units.push_back(unit.Get());
        }
        if (m_sortOrder == ByRawId) {
            std::stable_sort(units.begin(), units.end(), [](const xEntity::eEntity* a, const xEntity::eEntity* b) {
                return a && b && a->RawId() < b->RawId();
            });
        } else if (m_sortOrder == ByCost) {
            // Each cost is asked for once and carried along with its unit, instead of being worked
            // out again in every comparison. Equal costs keep the order of the record.
            std::vector<std::pair<float, xEntity::eEntity*>> priced;
            for (xEntity::eEntity* unit : units) priced.emplace_back(graves->GetResurrectionCost(unit).Get(TreasureKeeper::MONEY), unit);
            std::stable_sort(priced.begin(), priced.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (size_t i = 0; i < priced.size(); ++i) units[i] = priced[i].second;
        }
        m_unitCount = static_cast<int>(units.size());
        for (int i = 0; i < m_unitCount; ++i) m_units[static_cast<size_t>(i)].Set(units[static_cast<size_t>(i)]);
    }
    {
        const ControlsListWrap list(WindowName(), kListName, false);
        const int before = list.GetItemsCount();
        // The scroll position is saved and selection is off while the rows are rewritten, so a
        // refresh twice a second neither moves the list nor counts as a pick by the player.
        list.SaveScrollerPosition();
        list.DisableSelection();
        for (int i = 0; i < m_unitCount; ++i) FillHeroOfferRow(list, i, m_units[static_cast<size_t>(i)].Get(), true);
        list.SetItemsCount(m_unitCount);
        if (m_unitCount != before) list.SortItems(true);
        list.EnableSelection();
        list.LoadScrollerPosition();
    }
    // Brings the index back into the list: index 4 with 3 units left becomes 2, and the -1 of "no
    // hero" becomes 0, so the top row is picked as soon as there is one.
    m_selectedIndex = std::max(std::min(m_selectedIndex, m_unitCount - 1), 0);
    if (m_unitCount > 0) {
        const ControlsListWrap list(WindowName(), kListName, false);
        list.SelectItem(m_selectedIndex, false);
        // The hero is read back from the selected row's tag rather than from m_units, so the pick
        // is the one the list itself shows. Passing it to SelectHero on each refresh also updates
        // the button when the gold or the price has changed.
        std::vector<std::string> tags;
        list.GetSelectedItemNames(tags, true);
        if (tags.empty()) return;
        SelectHero(EntityOfDecimalId(tags.front()), false);
    } else {
        SelectHero(nullptr, false);
    }
}

// The card is handled before m_hero changes, because for a null entity it must be told which hero
// goes away. A left click changes the card just when it is already open, while a right click opens
// it and is remembered in m_cardOpened for Close.
void GraveyardPanel::SelectHero(xEntity::eEntity* entity, bool byRightButton) {
    if (EntityCardPanel* card = GraveyardCard()) {
        if (!entity) {
            card->OnEntityRemoved(m_hero.Get());
        } else if (byRightButton || card->IsOpen()) {
            card->ShowEntity(entity);
        }
    }
    m_cardOpened = m_cardOpened || byRightButton;
    m_hero.Set(entity);
    bool active = false;
    if (entity) {
        // Stands for "not in the list"; the loop replaces it when the hero is found, and otherwise
        // the next Refresh clamps it to the last row.
        m_selectedIndex = m_unitCount;
        for (int i = 0; i < m_unitCount; ++i)
            if (m_units[static_cast<size_t>(i)].Get() == entity) {
                m_selectedIndex = i;
                break;
            }
        GraveManager* graves = GraveManager::Get();
        const float price = graves ? graves->GetResurrectionCost(entity).Get(TreasureKeeper::MONEY) : 0.0f;
        active = graves && GraveyardGold(GraveyardPlayerKingdom()) >= price;
    } else {
        m_selectedIndex = -1;
    }
    if (m_window) m_window->SetChildActive(kResurrectButton, active);
}

void GraveyardPanel::Close() {
    m_visible = false;
    SetPanelBool("visible", false);
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
    // The card is told just when a right click set m_cardOpened, and before the hero link is
    // emptied, since the call needs that hero.
    if (m_cardOpened)
        if (EntityCardPanel* card = GraveyardCard()) card->OnEntityRemoved(m_hero.Get());
    m_hero.Set(nullptr);
}

void GraveyardPanel::CloseAndForget() {
    Close();
    m_building.Set(nullptr);
}

void GraveyardPanel::Reset() {
    SetPanelBool("effect_enabled", false);
    CloseAndForget();
}

void GraveyardPanel::OnBuildingRemoved(const xEntity::eEntity* building) {
    const xEntity::eEntity* shown = m_building.Get();
    // Returns just when both buildings are known and differ. A null argument, or a link whose
    // building is already gone, closes the panel.
    if (shown && building && shown != building) return;
    CloseAndForget();
}

xEntity::eEntity* GraveyardPanel::FirstSelectedEntity() const {
    const ControlsListWrap list(WindowName(), kListName, false);
    std::vector<std::string> tags;
    list.GetSelectedItemNames(tags, true);
    return tags.empty() ? nullptr : EntityOfDecimalId(tags.front());
}

void GraveyardPanel::ResurrectSelected() {
    xEntity::eEntity* hero = FirstSelectedEntity();
    xEntity::eEntity* building = m_building.Get();
    // The ids in the order name entities that must exist now, so a hero or building that is gone,
    // or a building without its grave extender, orders nothing.
    if (!hero || !building || !GetGraveExtender()) return;
    const Kingdom* kingdom = GraveyardPlayerKingdom();
    // A second click before the first order runs orders nothing.
    RessurectHeroUserAction::Issue(building->ActorId(), hero->ActorId(), kingdom ? kingdom->GetDescriptor() : KingdomDescriptor());
}

void GraveyardResurrectHero::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (GraveyardPanel* panel = MainWindowGraveyard()) panel->ResurrectSelected();
}

void GraveyardClose::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (GraveyardPanel* panel = MainWindowGraveyard()) panel->CloseAndForget();
}

void GraveyardSelectItem::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    GraveyardPanel* panel = MainWindowGraveyard();
    if (!panel || !component) return;
    // An undefined selection leaves the current pick alone, whereas a tag that names no living
    // entity goes on to SelectHero as null and clears it.
    if (GUI::IsUndefinedSelection(GetParameters())) return;
    panel->SelectHero(EntityOfDecimalId(component->GetPropertyValue<std::string>("tag")), GUI::IsRMBSelection(GetParameters()));
}

void GraveyardSortByRawId::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    // The order is stored by Refresh, so later periodic refreshes keep it.
    if (GraveyardPanel* panel = MainWindowGraveyard()) panel->Refresh(GraveyardPanel::ByRawId);
}

void GraveyardSortByCost::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (GraveyardPanel* panel = MainWindowGraveyard()) panel->Refresh(GraveyardPanel::ByCost);
}

void RegisterGraveyardActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new GraveyardResurrectHero);
    actions.RegisterAction(new GraveyardClose);
    actions.RegisterAction(new GraveyardSelectItem);
    actions.RegisterAction(new GraveyardSortByRawId);
    actions.RegisterAction(new GraveyardSortByCost);
}

}  // namespace Game::Ui
