/*
 * Keeps one entry per unit or building and draws its health and mana bars as components of the
 * main game window. Events add, recolour, hide and remove entries, while Quant and view changes
 * place the bars again from the entity's position and the camera. Visibility combines three things
 * kept in the entry: whether the mode allows it, whether it is shown at present, and whether
 * selection forces it. Init must run before any bar is made, since it resolves the property ids
 * that all bar code shares. Bars are created late or again when the window was not there at first.
 */
#include "Game/gui/interface/bars/SceneBars.h"

#include <cmath>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/Templates/TemplatesManager.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/video/Video.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/SetValue.h"
#include "engine/entity/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fog.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/InputEvents.h"

namespace Game::Ui {

namespace {

constexpr int SB_UNIT_APPEARED = 7000344;
constexpr int SB_UNIT_GONE = 7000346;
constexpr int SB_BUILDING_SET_UP = 7000308;
constexpr int SB_BUILDING_GONE = 7000313;
constexpr int SB_FATHERLAND_CHANGED = 7000497;
constexpr int SB_ENTERED_BUILDING = 7000351;
constexpr int SB_LEFT_BUILDING = 7000352;
constexpr int SB_PLAY_STARTED = 7000077;
// Recolour assigns the player value itself for entities of the current kingdom; otherwise it
// switches on what Flags::RelationTo writes.
constexpr int SB_RELATION_PLAYER = 3;
constexpr int SB_RELATION_ALLY = 2;
constexpr int SB_RELATION_ENEMY = 1;
constexpr int SB_RELATION_NEUTRAL = 0;

// The subscriptions Init makes and Destroy drops.
constexpr int SCENE_BAR_EVENTS[] = {SB_UNIT_APPEARED,  SB_UNIT_GONE,     SB_BUILDING_SET_UP,   SB_BUILDING_GONE,
                                    SB_FATHERLAND_CHANGED, SB_ENTERED_BUILDING, SB_LEFT_BUILDING, SB_PLAY_STARTED,
                                    EV_GUI_RELEASE,    xUi::EV_VIEW_CHANGED};

// The settings live in the registry and are reached by name on each call; the second argument is
// the value they are registered with.
xSet::eBool& ScaleEnable() { return xSet::RegisterBool("zqHpBarScaleEnable", true); }
xSet::eFloat& ScaleMin() { return xSet::RegisterFloat("zqHpBarScaleMin", 0.5f); }
xSet::eFloat& ScaleMax() { return xSet::RegisterFloat("zqHpBarScaleMax", 4.0f); }
xSet::eFloat& BuildScaleStd() { return xSet::RegisterFloat("zqHpBarBuildScaleStd", 4.0f); }
xSet::eFloat& VerticalOffset() { return xSet::RegisterFloat("zqHpBarVOffset", 0.0f); }
xSet::eString& BarsMode() { return xSet::RegisterString("zqHpBarsMode", "all"); }

// Property ids, looked up once per scene.
struct BarPropertyIds {
    int visible, canBeOutside, transparent, top, left, width, height, value, barColour;
};
// Shared by all functions here and zero until ResolveBarPropertyIds has run.
BarPropertyIds barIds{};

void ResolveBarPropertyIds() {
    // The list fills the struct by position, so its order must follow the order of the fields.
    barIds = {GUI::GetPropertyId("visible"), GUI::GetPropertyId("can_be_outside"), GUI::GetPropertyId("transparent"),
              GUI::GetPropertyId("top"),     GUI::GetPropertyId("left"),           GUI::GetPropertyId("width"),
              GUI::GetPropertyId("height"),  GUI::GetPropertyId("value"),          GUI::GetPropertyId("bar_color")};
}

void SetTransparentTree(GUI::BaseComponent* component) {
    component->SetPropertyValueById(barIds.transparent, GUI::PropertyValue(true));
    for (GUI::BaseComponent* child : component->GetChildren()) SetTransparentTree(child);
}

// Takes the pointer by reference and clears it, so a second call does nothing and the update code
// can tell that a bar has to be made again.
void DestroyBar(GUI::BaseComponent*& bar) {
    if (!bar) return;
    // The bar leaves its parent before it is deleted, or the parent would keep a pointer to a dead
    // child.
    if (GUI::BaseComponent* parent = bar->GetParent()) parent->RemoveChild(bar);
    delete bar;
    bar = nullptr;
}

void SetBarVisible(GUI::BaseComponent* bar, bool visible) {
    // An entry may have only one of its two bars, or none while the window is missing.
    if (!bar) return;
    bar->SetPropertyValueById(barIds.visible, GUI::PropertyValue(visible));
    bar->ApplyChanges();
}

// Tries the payload types in turn, since the handled events carry different ones. Null comes back
// for any other payload and for a building record without a building; AddOrRefresh and RemoveEntry
// take that null as a request to drop an entry whose entity is gone.
xEntity::eEntity* SceneBarEventEntity(const eEvent& event) {
    if (const auto* data = event.DataAs<UnitEventData>()) return data->entity;
    if (const auto* data = event.DataAs<BuildingEventData>()) return data->building ? data->building->GetEntity() : nullptr;
    if (const auto* data = event.DataAs<FatherlandChangedEventData>()) return data->entity;
    if (const auto* data = event.DataAs<EntitySelect::SelectionItemEventData>()) return data->item.Entity();
    return nullptr;
}

// The scale of an entity's bars at the camera's present distance.
float BarScale(const xEntity::eEntity* entity, int kind) {
    float scale = 1.0f;
    if (kind == SceneBars::KIND_BUILDING) {
        const float standard = BuildScaleStd().Get();
        // Buildings scale with their size: with the standard at 4, a radius of 8 doubles the bar.
        // A standard of 0 leaves the scale at 1 instead of dividing by it.
        if (standard != 0.0f) scale = entity->Radius() / standard;
    }
    // Turning the setting off removes only the dependence on distance; the building factor stays.
    if (!ScaleEnable().Get()) return scale;
    const float distance = (xRender::cameraPerspective.Origin() - entity->Position()).Length();
    const float nearest = xSet::ValueOr<float>("cam_distanceMin", 0.0f);
    const float range = xSet::ValueOr<float>("cam_distanceMax", 0.0f) - nearest;
    const float low = ScaleMin().Get();
    const float high = ScaleMax().Get();
    // Equal, reversed or absent camera limits leave no range to divide by, so the near scale is
    // used.
    if (std::fabs(range) < 0.00001f || range < 0.0f) return scale * high;
    const float t = (distance - nearest) / range;
    if (t > 1.0f) return scale * low;
    if (t < 0.0f) return scale * high;
    // Linear between the limits, large when near. With low 0.5 and high 4, a distance a quarter of
    // the way out gives 0.5 + 3.5 * 0.75 = 3.125.
    return scale * (low + (high - low) * (1.0f - t));
}

// The entity's anchor above it, in interface coordinates.
Vec3 BarAnchor(const xEntity::eEntity* entity) {
    const float half = static_cast<float>(xRender::screen.Width()) * 0.5f;
    // The world points for the middle of the screen's upper and lower edges give a direction that
    // follows the camera's rotation.
    const Vec3 top = xSceneControl::ScreenToWorld(Vec2(half, 0.0f));
    const Vec3 bottom = xSceneControl::ScreenToWorld(Vec2(half, static_cast<float>(xRender::screen.Height())));
    Vec3 up = bottom - top;
    const float lengthSquared = up.x * up.x + up.y * up.y + up.z * up.z;
    // The two points can nearly coincide, and normalizing would then divide by almost zero; the
    // fixed axis stands in.
    if (lengthSquared <= 1e-10f)
        up = Vec3::K;
    else
        up = up * (1.0f / std::sqrt(lengthSquared));
    const Vec3 anchor = entity->Position() + up * entity->Radius();
    // The perspective camera projects the point, and the inverse of the parallel camera turns the
    // result into interface coordinates.
    return xRender::cameraParallel.UnXform(xRender::cameraPerspective.Xform(anchor));
}

// Sizes, places and fills one bar; answers its height.
int PlaceBar(GUI::BaseComponent* bar, const char* progress, float width, float scale, float x, int top, float share) {
    // The height is read and returned unscaled; only the width follows the scale.
    const int height = bar->GetPropertyValue<int>(barIds.height);
    // The width passed in is the template's, kept in the entry. Scaling the bar's present width
    // instead would multiply the factor again on each update.
    const float w = width * scale;
    bar->SetPropertyValueById(barIds.width, GUI::PropertyValue(static_cast<int>(w)));
    // Centres the bar on x: width 40 at scale 1.5 is 60, so x 200 puts the left edge at 170.
    bar->SetPropertyValueById(barIds.left, GUI::PropertyValue(static_cast<int>(x - w / 2.0f)));
    bar->SetPropertyValueById(barIds.top, GUI::PropertyValue(top));
    // The progress child takes a whole percentage, cut off and not rounded: a share of 0.339
    // becomes 33.
    if (GUI::BaseComponent* child = bar->FindChild(progress, true))
        child->SetPropertyValueById(barIds.value, GUI::PropertyValue(static_cast<int>(share * 100.0f)));
    bar->ApplyChanges();
    return height;
}

}  // namespace

SceneBars::SceneBars() {
    // The game's options show a changed mode on the scene's bars at once.
    GameSpecificOptions::SetHealthBarModeFollower([](HealthBarsViewMode mode) {
        // The follower looks the scene's bars up on each call and captures no pointer, so it does
        // nothing when the scene has none.
        if (SceneBars* bars = Get()) bars->SetMode(mode);
    });
}

SceneBars* SceneBars::Get() { return Utility::FindSceneExtender<SceneBars>(); }

const xScene::eExtender::eIR_Info& SceneBars::E_StaticInfo() const { return Utility::SceneExtenderRecord<SceneBars>(); }

void SceneBars::RegisterTunables() {
    LocalTunable(ScaleEnable());
    LocalTunable(ScaleMin());
    LocalTunable(ScaleMax());
    LocalTunable(BuildScaleStd());
    LocalTunable(VerticalOffset());
    LocalTunable(BarsMode());
}

SceneBars::~SceneBars() {
    DeleteEntries();
    DropHandlers();
}

void SceneBars::Init() {
    // Comes first because creating and placing bars use these ids.
    ResolveBarPropertyIds();
    for (int id : SCENE_BAR_EVENTS) SetHandler(id, true);
    SetHandler(Video::EV_VIDEO_STARTED, true);
    SetHandler(Video::EV_VIDEO_STOPPED, true);
    // A repeated Init starts from an empty list, with the old bars destroyed.
    DeleteEntries();
    m_entries.reserve(ENTRIES_RESERVE);
    m_updateNextQuant = true;
    // The list is empty at this point, so the mode only sets the flag that later entries copy and
    // the hover subscription.
    ApplyModeName(BarsMode().Get());
}

void SceneBars::Destroy() {
    for (int id : SCENE_BAR_EVENTS) SetHandler(id, false);
    SubscribeHover(false);
    DeleteEntries();
}

void SceneBars::Quant(unsigned) {
    // A view change has already updated the bars and cleared the flag; this turn is then skipped
    // and the flag set again, so only one Quant is left out.
    if (m_updateNextQuant)
        UpdateAll(false);
    else
        m_updateNextQuant = true;
}

// Hover events matter only when the mode doesn't already allow every bar.
void SceneBars::SubscribeHover(bool on) {
    SetHandler(EntitySelect::EV_HOVER_ENTERED, on);
    SetHandler(EntitySelect::EV_HOVER_LEFT, on);
}

void SceneBars::ApplyModeName(const std::string& name) {
    if (name == "all") {
        if (m_mode == HBVM_ALL) return;
        m_mode = HBVM_ALL;
        SubscribeHover(false);
        // The entries' flags must change before UpdateAll, which reads them to decide what to
        // place.
        SetAllowedByMode(true);
        UpdateAll(true);
    } else if (name == "cursor" || name == "over_cursors") {
        if (m_mode == HBVM_OVER_CURSORS) return;
        m_mode = HBVM_OVER_CURSORS;
        SubscribeHover(true);
        SetAllowedByMode(false);
        UpdateAll(true);
    } else {
        // An unknown name leaves the mode and the subscriptions as they were.
        xConsole::eWriter(xConsole::MODE_NORMAL)
            << "unknown bars view mode, \"all\", \"cursor\" or \"in_combat\" mode expected" << xConsole::endl;
    }
}

void SceneBars::SetMode(HealthBarsViewMode mode) {
    // Setting the same mode again neither subscribes again nor touches the entries.
    if (mode == m_mode) return;
    m_mode = mode;
    const bool all = mode == HBVM_ALL;
    // Any mode other than HBVM_ALL relies on hovering to allow single entries.
    SubscribeHover(!all);
    SetAllowedByMode(all);
    // Forced, so the change shows even while another window lies over the main one.
    UpdateAll(true);
}

void SceneBars::SetAllowedByMode(bool value) {
    for (const std::unique_ptr<Entry>& entry : m_entries) SetVisibility(*entry, value, ALLOWED_BY_MODE);
}

void SceneBars::SetVisibility(Entry& entry, bool value, Which which) {
    (which == ALLOWED_BY_MODE ? entry.allowedByMode : entry.shown) = value;
    // For ALLOWED_BY_MODE the value has just been stored in the flag, so this comes down to forced
    // or value. The stored shown flag is not read, which is why callers that allow an entry follow
    // with UpdateAll or UpdateEntry to apply fog and building checks.
    const bool visible = entry.forced || (entry.allowedByMode && value);
    SetBarVisible(entry.healthBar, visible);
    SetBarVisible(entry.manaBar, visible);
}

// A linear search by the entity's pointer; a null argument matches an entry whose entity is gone.
SceneBars::Entry* SceneBars::FindEntry(const xEntity::eEntity* entity) const {
    for (const std::unique_ptr<Entry>& entry : m_entries)
        if (entry->entity.Get() == entity) return entry.get();
    return nullptr;
}

void SceneBars::DeleteEntries() {
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        // The entries hold plain pointers to their bars, so the bars must be destroyed before the
        // list is cleared.
        DestroyBar(entry->healthBar);
        DestroyBar(entry->manaBar);
        entry->entity.Release();
    }
    m_entries.clear();
}

// Brings the list in line with the world when play starts: first the mode from loaded options,
// then all units by kingdom, then all buildings. Entities that already have an entry are only
// recoloured, so running it after some appeared makes no duplicates.
void SceneBars::Rebuild() {
    if (ZQOptions* options = ZQOptions::Instance(); options && options->IsLoaded())
        SetMode(options->GameSpecific().HealthBarMode());
    const Kingdoms* kingdoms = Kingdoms::Get();
    const UnitsObserver* units = UnitsObserver::Get();
    if (kingdoms && units)
        for (int index = kingdoms->Count() - 1; index >= 0; --index)
            if (const Kingdom* kingdom = kingdoms->GetKingdomAt(index))
                if (const Utility::EntitySmartVector* list = units->Units(kingdom->GetDescriptor()))
                    for (xEntity::eEntity* unit : *list)
                        if (unit) AddOrRefresh(unit, KIND_UNIT);
    if (const BuildingObserver* buildings = BuildingObserver::Get())
        for (xEntity::eEntity* building : buildings->GetBuildings())
            if (building) AddOrRefresh(building, KIND_BUILDING);
}

GUI::BaseComponent* SceneBars::CreateBar(const xEntity::eEntity* entity, bool health, float& width) {
    // The counters run on for the whole program, so bars of entities with the same raw id still
    // get different names, such as "orc_hp_0" and "orc_hp_1".
    static int healthCounter = 0;
    static int manaCounter = 0;
    MainGameWindow* window = MainGameWindow::Existing();
    // Without a valid main window there is nowhere to put a bar. Null is an ordinary result here,
    // and UpdateEntry tries again later.
    GUI::BaseComponent* root = window && window->IsValid() ? window->GetRootComponent() : nullptr;
    if (!root) return nullptr;
    GUI::BaseComponent* bar = GUI::TemplatesManager::Instance().IntanceTemplate(health ? HEALTH_TEMPLATE : MANA_TEMPLATE);
    if (!bar) return nullptr;
    const int number = health ? healthCounter++ : manaCounter++;
    bar->SetName(std::string(entity->RawId().c_str()) + (health ? "_hp_" : "_mn_") + std::to_string(number));
    // The bar becomes part of the window's tree, so it must be removed through DestroyBar, which
    // detaches it first.
    root->AddChild(bar);
    bar->SetPropertyValueById(barIds.canBeOutside, GUI::PropertyValue(true));
    SetTransparentTree(bar);
    bar->ApplyChanges();
    // Remembered before any scaling; PlaceBar computes each later width from it.
    width = static_cast<float>(bar->GetPropertyValue<int>(barIds.width));
    return bar;
}

void SceneBars::Recolour(Entry& entry) {
    const xEntity::eEntity* entity = entry.entity.Get();
    const Kingdom* current = EntitySelect::CurrentKingdom();
    if (!entity || !current) return;
    int relation = -1;
    // The player's own entities are recognized by the kingdom's name; others need a relation, and
    // without one the colour stays as it is.
    if (GetEntityKingdom(entity).GetName() == current->GetName())
        relation = SB_RELATION_PLAYER;
    else if (!Flags::RelationTo(current->GetDescriptor(), entity, relation))
        return;
    const char* colour = nullptr;
    switch (relation) {
        case SB_RELATION_PLAYER: colour = "ZQ_BAR_HEALTH_PLAYER"; break;
        case SB_RELATION_ALLY: colour = "ZQ_BAR_HEALTH_ALLY"; break;
        case SB_RELATION_ENEMY: colour = "ZQ_BAR_HEALTH_ENEMY"; break;
        case SB_RELATION_NEUTRAL: colour = "ZQ_BAR_HEALTH_NEUTRAL"; break;
        default: return;
    }
    // The bar may be missing because the window didn't exist when the entry was made.
    if (!entry.healthBar) entry.healthBar = CreateBar(entity, true, entry.healthBarWidth);
    if (!entry.healthBar) return;
    if (GUI::BaseComponent* progress = entry.healthBar->FindChild(HEALTH_PROGRESS, true)) {
        progress->SetPropertyValueById(barIds.barColour, GUI::PropertyValue(colour));
        progress->ApplyChanges();
    }
}

void SceneBars::AddOrRefresh(xEntity::eEntity* entity, int kind) {
    if (!entity) {
        // The first entry whose entity is gone goes.
        RemoveEntry(nullptr);
        return;
    }
    // A repeated event for a known entity only refreshes the colour; its kind and bars are kept.
    if (Entry* entry = FindEntry(entity)) {
        Recolour(*entry);
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->entity.Set(entity);
    entry->kind = kind;
    const bool hasHealth = FindExtender<Health>(entity) != nullptr;
    const bool hasMana = FindExtender<Mana>(entity) != nullptr;
    if (hasHealth) {
        entry->healthBar = CreateBar(entity, true, entry->healthBarWidth);
        // Without a kingdom there is no relation to show, so the template's own colour stays until
        // the entity changes sides.
        if (!GetEntityKingdom(entity).GetName().empty()) Recolour(*entry);
    }
    if (hasMana) entry->manaBar = CreateBar(entity, false, entry->manaBarWidth);
    // The entry is added all the same; UpdateEntry looks for both extenders each time and makes a
    // bar once one is there.
    if (!hasHealth && !hasMana)
        xDebug::Warning(0, "gui/interface/bars/healthbar", __LINE__, "neither Health nor Mana extender was found for the entity");
    // In hover mode a new entry starts out not allowed and waits for the cursor or the selection.
    entry->allowedByMode = m_mode == HBVM_ALL;
    m_entries.push_back(std::move(entry));
}

void SceneBars::RemoveEntry(const xEntity::eEntity* entity) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if ((*it)->entity.Get() != entity) continue;
        DestroyBar((*it)->healthBar);
        DestroyBar((*it)->manaBar);
        (*it)->entity.Release();
        m_entries.erase(it);
        // Erasing invalidates the iterator, so the loop must end here; one entry goes per call.
        return;
    }
}

void SceneBars::UpdateAll(bool force) {
    // No bar moves while a video has the bars suspended or the main window is closed.
    if (!m_enabled || !IsMainGameWindowOpened()) return;
    // Regular updates stop under another window; changes of mode pass with force.
    if (!force && !IsMainGameWindowOnTop()) return;
    const MainGameWindow* window = MainGameWindow::Existing();
    // The selection is fetched once and handed to each entry, which compares its entity with it.
    const xEntity::eEntity* selected = window ? window->GetSelection().GetEntity() : nullptr;
    for (const std::unique_ptr<Entry>& entry : m_entries) UpdateEntry(*entry, selected);
}

void SceneBars::UpdateEntry(Entry& entry, const xEntity::eEntity* selected) {
    if (!entry.active) return;
    xEntity::eEntity* entity = entry.entity.Get();
    // The bars go at once, but the entry stays until the event that removes it.
    if (!entity || !Ui::IsEntityAlive(entity)) {
        DestroyBar(entry.healthBar);
        DestroyBar(entry.manaBar);
        return;
    }
    // A unit inside a building shows nothing, even when selected, so forced is cleared before the
    // visibility is set.
    if (const Unit* unit = Unit::FromEntity(entity); unit && unit->IsInBuilding()) {
        entry.forced = false;
        SetVisibility(entry, false, SHOWN);
        return;
    }
    // The selected entity shows its bars in any mode.
    entry.forced = entity == selected;
    // Leaves early so that bars nobody sees cost no fog test and no projection.
    if (!entry.forced && !entry.allowedByMode) {
        SetVisibility(entry, false, SHOWN);
        return;
    }
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    const bool hidden = fog && !fog->IsEntityVisible(entity);
    // Fog beats selection: a selected entity in the fog has forced true, then hidden true, and
    // ends with forced false and its bars hidden.
    entry.forced = entry.forced && !hidden;
    SetVisibility(entry, !hidden, SHOWN);
    if (hidden || (!entry.forced && !entry.allowedByMode)) return;

    const Vec3 anchor = BarAnchor(entity);
    const float scale = BarScale(entity, entry.kind);
    const float offset = VerticalOffset().Get();
    int height = 0;
    if (const Health* health = FindExtender<Health>(entity)) {
        // Makes the bar again after it was destroyed or when no window was there before.
        if (!entry.healthBar) entry.healthBar = CreateBar(entity, true, entry.healthBarWidth);
        if (entry.healthBar) {
            // A maximum of 0 counts as an empty bar and avoids the division.
            const float share = health->GetMax() != 0.0f ? health->GetValue() / health->GetMax() : 0.0f;
            height = PlaceBar(entry.healthBar, HEALTH_PROGRESS, entry.healthBarWidth, scale, anchor.x,
                              static_cast<int>(offset + anchor.y), share);
        }
    } else {
        // The entity has lost its health extender, so the bar left from before must go.
        DestroyBar(entry.healthBar);
    }
    if (const Mana* mana = FindExtender<Mana>(entity)) {
        if (!entry.manaBar) entry.manaBar = CreateBar(entity, false, entry.manaBarWidth);
        if (entry.manaBar) {
            const float share = mana->GetMax() != 0.0f ? mana->GetValue() / mana->GetMax() : 0.0f;
            // The mana bar is offset by twice the health bar's height: with height 6 and a top of
            // 100 it lands at 112. Without a health bar the height is 0 and it takes that bar's
            // place.
            PlaceBar(entry.manaBar, MANA_PROGRESS, entry.manaBarWidth, scale, anchor.x,
                     static_cast<int>(offset + anchor.y) + 2 * height, share);
        }
    } else {
        DestroyBar(entry.manaBar);
    }
}

void SceneBars::Suspend() {
    m_enabled = false;
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        // The bars are hidden directly, leaving the visibility flags alone, so the next update
        // after Resume can restore them.
        entry->active = false;
        SetBarVisible(entry->healthBar, false);
        SetBarVisible(entry->manaBar, false);
    }
}

// Only lifts the block; the bars reappear with the next update that reaches them.
void SceneBars::Resume() {
    m_enabled = true;
    for (const std::unique_ptr<Entry>& entry : m_entries) entry->active = true;
}

void SceneBars::HandleEvent(const eEvent& event) {
    const int id = event.Id();
    switch (id) {
        case SB_UNIT_APPEARED: AddOrRefresh(SceneBarEventEntity(event), KIND_UNIT); break;
        case SB_UNIT_GONE:
        case SB_BUILDING_GONE: RemoveEntry(SceneBarEventEntity(event)); break;
        case SB_BUILDING_SET_UP: AddOrRefresh(SceneBarEventEntity(event), KIND_BUILDING); break;
        case SB_FATHERLAND_CHANGED:
            // A change of sides affects the colour alone.
            if (Entry* entry = FindEntry(SceneBarEventEntity(event))) Recolour(*entry);
            break;
        case SB_ENTERED_BUILDING:
            if (Entry* entry = FindEntry(SceneBarEventEntity(event))) {
                // Without this a selected unit would keep its bars while going inside.
                entry->forced = false;
                SetVisibility(*entry, false, SHOWN);
            }
            break;
        case SB_LEFT_BUILDING:
            if (Entry* entry = FindEntry(SceneBarEventEntity(event))) {
                xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
                // A unit that comes out in the fog stays hidden; placement and selection follow
                // with the next update.
                if (!fog || fog->IsEntityVisible(entry->entity.Get())) SetVisibility(*entry, true, SHOWN);
            }
            break;
        case SB_PLAY_STARTED: Rebuild(); break;
        // The bars are components of the interface, so they go when it is released.
        case EV_GUI_RELEASE: DeleteEntries(); break;
        case Video::EV_VIDEO_STARTED: Suspend(); break;
        case Video::EV_VIDEO_STOPPED: Resume(); break;
        case xUi::EV_VIEW_CHANGED:
            if (m_enabled) {
                // Updating here keeps the bars with their entities as the camera moves; the next
                // Quant would only repeat the work.
                UpdateAll(false);
                m_updateNextQuant = false;
            }
            break;
        case EntitySelect::EV_HOVER_ENTERED:
            if (!m_enabled) break;
            if (Entry* entry = FindEntry(SceneBarEventEntity(event))) {
                SetVisibility(*entry, true, ALLOWED_BY_MODE);
                const MainGameWindow* window = MainGameWindow::Existing();
                // The bar wasn't moved while hidden, so it is placed now, and fog or a building
                // can still hide it.
                UpdateEntry(*entry, window ? window->GetSelection().GetEntity() : nullptr);
            }
            break;
        case EntitySelect::EV_HOVER_LEFT:
            if (!m_enabled) break;
            // A selected entity keeps its bars, because forced still holds when the cursor leaves.
            if (Entry* entry = FindEntry(SceneBarEventEntity(event))) SetVisibility(*entry, false, ALLOWED_BY_MODE);
            break;
        default: break;
    }
}

}  // namespace Game::Ui
