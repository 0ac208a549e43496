/*
 * Drives the sliding list panel: its position, which of the four lists is visible, and the rows in
 * it. ShowMode and Hide only set a target; the interface tick then reaches Update through
 * HandleEvent and moves the panel step by step. SetMode is the centre of refilling: it stores the
 * mode, shows that mode's list, runs its fill and applies m_containerVisible to the layout. Each
 * fill returns unless its own mode is current, so event handlers can call one without checking the
 * mode first. Without an owner window the state still changes but no layout property is written.
 */
#include "Game/gui/interface/windows/frames/EntityListPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "Game/Units/UnitEventData.h"
#include "engine/scene/Scene.h"

namespace Game::Ui {

namespace {

constexpr int EL_HEALTH_CHANGED = 7000335;
constexpr int EL_LEVEL_CHANGED = 7000338;
constexpr int EL_UNIT_ENTERED = 7000344;
constexpr int EL_UNIT_LEFT = 7000346;
constexpr int kListPartyEvents[] = {7000368, 7000369, 7000374, 7000371, 7000372};
// The same four ids as the EL_ constants above; HandlePanelEvent tells them apart by those names,
// so a new id needs both a place here and a branch there.
constexpr int kListWorldEvents[] = {7000344, 7000346, 7000335, 7000338};
// Indexed by mode, so the order must follow EntityListMode from AllHeroes (0) to Party (3).
// SetMode rejects other values, such as None (-1), before it reads this array.
constexpr const char* kModeCaptions[] = {"#uiObjectHeroes", "#uiObjectVisitors", "#uiObjectSelling", ""};

bool InGameModeScene() { return xScene::eScene::the && xScene::eScene::the->GameMode(); }

// The entity can come in either of two payload types, tried in turn; an event with neither gives
// null.
xEntity::eEntity* ListEventEntity(const eEvent& event) {
    if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) return data->Entity();
    if (const auto* data = event.DataAs<UnitEventData>()) return data->entity;
    return nullptr;
}

}  // namespace

const char* EntityListPanel::ListName(int mode) {
    switch (mode) {
    case AllHeroes: return "allheroes_LIST";
    case InHouse: return "inhouse_LIST";
    case LocalGoods: return "local_goods_LIST";
    case Party: return "party_LIST";
    default: return "";
    }
}

EntityListPanel::EntityListPanel(BasicWindow* owner) : m_owner(owner) {
    for (int id : kListWorldEvents) SetHandler(id, true);
    SetHandler(EV_INTERFACE_TICK, true);
    for (int id : kListPartyEvents) SetHandler(id, true);
    // Needs only the layout width and no speeds, so it can run before the settings are loaded.
    HideInstantly();
    LoadEntityListSettings(EntityListSettings::kFile, m_settings);
}

EntityListPanel::~EntityListPanel() {
    for (int id : kListWorldEvents) SetHandler(id, false);
    for (int id : kListPartyEvents) SetHandler(id, false);
}

std::string EntityListPanel::WindowName() const { return m_owner ? m_owner->GetName() : std::string(); }

int EntityListPanel::PanelWidth() const {
    GUI::BaseComponent* panel = m_owner ? GUI::Application::Instance().FindComponent(WindowName(), kComponentName) : nullptr;
    // A layout that gives "width" another type throws GUI::bad_get: the entry points catch it.
    return panel ? GUI::Application::Instance().GetComponentPropertyValue(WindowName(), kComponentName, "width").GetInt() : 0;
}

void EntityListPanel::SetContainerVisible(bool visible) {
    // Writes the layout only. m_containerVisible is the wanted state, kept separately, and is
    // applied by SetMode and at the end of HandlePanelEvent.
    if (m_owner) GUI::AutoChangeProperty(WindowName(), kContainer).SetBool("visible", visible);
}

void EntityListPanel::SetPosition(int position) {
    m_position = position;
    if (m_owner) GUI::AutoChangeProperty(WindowName(), kComponentName).SetInt("right", m_position);
}

// Opens by aiming at "right" = 0. The position is not reset, so a panel caught halfway through
// sliding out turns back from where it is.
void EntityListPanel::ShowMode(int mode) {
    m_animating = true;
    m_target = 0;
    m_shown = true;
    SetMode(mode);
}

void EntityListPanel::Hide() {
    // Read before any member changes: if the width throws, the panel's state stays as it was.
    const int width = PanelWidth();
    m_animating = true;
    m_shown = false;
    // A panel 300 wide is closed at "right" = -300. The container is hidden at once, while the
    // mode stays until Update ends the slide and sets None.
    m_target = -width;
    m_containerVisible = false;
    SetContainerVisible(false);
    m_sinceRefresh = 0.0f;
}

void EntityListPanel::HideInstantly() {
    const int width = PanelWidth();
    m_target = m_position = -width;
    m_containerVisible = false;
    if (m_owner) {
        GUI::AutoChangeProperty batch(WindowName(), kComponentName);
        // The component itself stays visible even when closed, being only moved out by its
        // negative "right". ShowMode does not set this property, so it has to be on already for
        // the slide in to be seen.
        batch.SetInt("right", m_target).SetBool("visible", true);
    }
    SetContainerVisible(false);
    m_sinceRefresh = 0.0f;
}

void EntityListPanel::SetEntity(xEntity::eEntity* entity) {
    if (entity == m_entity) return;
    // Stored before SetMode, because FillInHouse and FillLocalGoods read m_entity. The pointer is
    // not owned here.
    m_entity = entity;
    if (entity) {
        SetMode(m_mode);
        return;
    }
    // A null selection keeps the mode and the rows and only clears the marks. The heroes list is
    // left out, as its content does not depend on the selected entity.
    if (m_mode == InHouse || m_mode == LocalGoods || m_mode == Party)
        if (m_owner) ControlsListWrap(WindowName(), ListName(m_mode), false).DeselectAllItems(false);
}

void EntityListPanel::SetMode(int mode) {
    // Must come before the fill, which compares m_mode with its own mode and would otherwise
    // return at once.
    m_mode = mode;
    if (m_owner)
        for (int each = AllHeroes; each <= Party; ++each)
            GUI::AutoChangeProperty(WindowName(), ListName(each)).SetBool("visible", each == mode);
    // For None the loop above has matched no list and so hidden all four; what remains is to clear
    // the caption and hide the container.
    if (mode < AllHeroes || mode > Party) {
        if (m_owner) GUI::AutoChangeProperty(WindowName(), kCaption).SetString("caption", "");
        SetContainerVisible(false);
        return;
    }
    switch (mode) {
    case AllHeroes: FillAllHeroes(); break;
    case InHouse: FillInHouse(); break;
    case LocalGoods: FillLocalGoods(); break;
    default: FillParty(); break;
    }
    if (m_owner) GUI::AutoChangeProperty(WindowName(), kCaption).SetLocalizedOrText("caption", kModeCaptions[mode], "");
    SetContainerVisible(m_containerVisible);
}

void EntityListPanel::Update(float dt) {
    if (m_animating) {
        // The sign gives the direction: positive while opening, towards 0, and negative while
        // closing, towards minus the width.
        const float diff = static_cast<float>(m_target - m_position);
        const float speed = diff > 0.0f ? m_settings.speedUp : m_settings.speedDown;
        const float step = speed * dt;
        // A step longer than the remaining way lands exactly on the target. At speed 1000 and 0.05
        // s a step is 50, so from -320 the panel goes to -270, -220, -170, -120, -70, -20, and
        // then to 0. A step equal to the distance reaches the target below, and the next tick ends
        // the slide.
        if (step > std::fabs(diff)) {
            m_animating = false;
            SetPosition(m_target);
            // Only now, with the panel out of view, are the lists hidden and the caption cleared.
            if (!m_shown) SetMode(None);
        } else {
            const float sign = diff > 0.0f ? 1.0f : (diff < 0.0f ? -1.0f : 0.0f);
            // The position is a whole number, so a fraction is cut towards zero and not carried
            // into the next tick: -270.5 becomes -270.
            SetPosition(static_cast<int>(std::trunc(static_cast<float>(m_position) + sign * step)));
        }
    }
    if (!m_shown) return;
    m_sinceRefresh += dt;
    // The timer is reset by EndFill, not here. A fill that returns early leaves it running, so the
    // refill is tried again on the next tick.
    if (m_sinceRefresh > m_settings.updateTime) SetMode(m_mode);
}

void EntityListPanel::HandleEvent(const eEvent& event) {
    // A closed panel ignores everything, but one still sliding out has m_shown false and needs its
    // ticks to finish, hence the second test.
    if (!m_shown && !m_animating) return;
    try {
        HandlePanelEvent(event);
    } catch (const GUI::bad_get&) {
        if (!m_layoutFaultReported)
            xDebug::Error(__FILE__, __LINE__, "entity list of \"" + WindowName() + "\": \"width\" of \"ENTITY_INDEX\" is not an int");
        m_layoutFaultReported = true;
    }
}

void EntityListPanel::HandlePanelEvent(const eEvent& event) {
    const int id = event.Id();
    if (id == EV_INTERFACE_TICK) {
        Update(kTickSeconds);
    } else if (id == EL_HEALTH_CHANGED || id == EL_UNIT_LEFT) {
        // Health changes and departures of units other than heroes do not alter this list, so they
        // cost no refill.
        if (EntityClasses::IsHero(ListEventEntity(event))) FillAllHeroes();
    } else if (id == EL_LEVEL_CHANGED) {
        FillAllHeroes();
    } else if (id == EL_UNIT_ENTERED) {
        AddHero(ListEventEntity(event));
    } else if (std::find(std::begin(kListPartyEvents), std::end(kListPartyEvents), id) != std::end(kListPartyEvents)) {
        FillParty();
    } else {
        // An id not handled here leaves without touching the container.
        return;
    }
    // The handlers above change only the flag; this applies it to the layout, after ticks as well.
    SetContainerVisible(m_containerVisible);
}

void EntityListPanel::EndFill(const ControlsListWrap& list, int count, bool restoreScroller) {
    // The fills write rows by index from 0, so the count set here decides where the list ends when
    // it has become shorter. The scroller is restored last, once count and order are final.
    list.SetItemsCount(count);
    list.SortItems(true);
    if (restoreScroller) list.LoadScrollerPosition();
    m_sinceRefresh = 0.0f;
}

void EntityListPanel::FillAllHeroes() {
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    if (!InGameModeScene() || !kingdom || m_mode != AllHeroes || !m_owner) return;
    // Cleared first, so that a kingdom without a unit list leaves the container hidden. The checks
    // above return earlier and keep the flag as it was.
    m_containerVisible = false;
    const UnitsObserver* observer = UnitsObserver::Get();
    const auto* units = observer ? observer->Units(kingdom->GetDescriptor()) : nullptr;
    if (!units) return;
    const ControlsListWrap list(WindowName(), ListName(AllHeroes), false);
    list.SaveScrollerPosition();
    list.DeselectAllItems(false);
    std::vector<xEntity::eEntity*> heroes;
    for (xEntity::eEntity* unit : *units)
        if (EntityClasses::IsHero(unit)) heroes.push_back(unit);
    // Heroes of one raw id keep the observer's order, however many there are.
    std::stable_sort(heroes.begin(), heroes.end(), [](const xEntity::eEntity* a, const xEntity::eEntity* b) { return a->RawId() < b->RawId(); });
    for (std::size_t row = 0; row < heroes.size(); ++row) FillUnitCardRow(list, static_cast<int>(row), heroes[row]);
    m_containerVisible = !heroes.empty();
    EndFill(list, static_cast<int>(heroes.size()), true);
}

void EntityListPanel::FillInHouse() {
    if (m_mode != InHouse || !m_owner) return;
    m_containerVisible = false;
    const ControlsListWrap list(WindowName(), ListName(InHouse), false);
    list.SaveScrollerPosition();
    const Home* home = m_entity ? FindExtender<Home>(m_entity) : nullptr;
    // An entity without a Home, or no entity, ends here with the flag already false, so the caller
    // hides the container.
    if (!home) return;
    int row = 0;
    for (xEntity::eEntity* resident : home->Residents()) FillUnitCardRow(list, row++, resident);
    m_containerVisible = row > 0;
    EndFill(list, row, true);
}

void EntityListPanel::FillLocalGoods() {
    if (m_mode != LocalGoods || !m_owner) return;
    const ControlsListWrap list(WindowName(), ListName(LocalGoods), false);
    list.DisableSelection();
    const Building* building = m_entity ? Building::Get(m_entity) : nullptr;
    if (!building || list.GetItemsCount() < 0) return;
    std::vector<eTag> goods;
    Inventions::GetAvailableGoods(building, goods);
    int row = 0;
    for (const eTag& good : goods) {
        std::string key = good.str();
        // Text keys have underscores where the good's name has spaces: "long sword" gives
        // "name{#long_sword_name} about{#long_sword_desc}". The button name below is still made
        // from the unchanged name.
        std::replace(key.begin(), key.end(), ' ', '_');
        const std::string tag = "name{#" + key + "_name} about{#" + key + "_desc}";
        FillStatusObjectRow(list, row++, GetButtonNameFromControl(good.str()), tag, "", false, false);
    }
    // No scroller position was saved in this fill, so none is restored.
    EndFill(list, row, false);
    list.EnableSelection();
}

void EntityListPanel::FillParty() {
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    if (!InGameModeScene() || !kingdom || m_mode != Party || !m_owner) return;
    m_containerVisible = false;
    const ControlsListWrap list(WindowName(), ListName(Party), false);
    list.SaveScrollerPosition();
    list.DeselectAllItems(false);
    int row = 0;
    // Without an observer no row is written: the count becomes 0 and the container is hidden, as
    // for a kingdom without parties.
    if (AI::PartsObserver* observer = AI::PartsObserver::Get())
        for (const AI::Party& party : observer->GetKingdomParts(kingdom->GetDescriptor()).parties) FillPartyRow(list, row++, party);
    m_containerVisible = row > 0;
    EndFill(list, row, true);
}

void EntityListPanel::AddHero(xEntity::eEntity* entity) {
    if (m_mode != AllHeroes || !EntitySelect::CurrentKingdom() || !m_owner) return;
    const ControlsListWrap list(WindowName(), ListName(AllHeroes), false);
    list.SaveScrollerPosition();
    list.DisableSelection();
    // Adds one row behind the existing ones instead of refilling; a negative item count is taken
    // as 0, the first row. Units that are not heroes or not the current player's add nothing.
    if (EntityClasses::IsHero(entity) && IsCurrentPlayersEntity(entity)) FillUnitCardRow(list, std::max(list.GetItemsCount(), 0), entity);
    // EndFill is not used here, so the refresh timer runs on and the next timed refill rebuilds
    // the whole list in raw id order.
    list.SortItems(true);
    list.EnableSelection();
    list.LoadScrollerPosition();
    m_containerVisible = true;
}

}  // namespace Game::Ui
