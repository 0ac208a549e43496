/*
 * Keeps the minimap's marks, signals and background picture in step with the game. BuildMarks
 * fills the mark list from the mission's zones and the scene's entities; events then remove single
 * marks, replace a flag's mark or clear the whole list. Hurt entities of the player's kingdom add
 * signals, which advance on a periodic call subscribed to when play starts and dropped when the
 * scene is destroyed. Events that choose or load a map also load its picture. Everything hangs on
 * one lazily created instance, whose constructor sets the event handlers and whose destructor
 * drops them.
 */
#include "Game/gui/interface/windows/minimap/Minimap.h"

#include <algorithm>
#include <string_view>

#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"
#include "Game/Death/DeathEventData.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/FlagView.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/SaveLoadInfoEventData.h"
#include "Game/GameStates/StringPairEventData.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/SaveLoadInfo.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Units/UnitEventData.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/minimap/MinimapSignal.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"
#include "engine/io/NameItem.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Manager.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

constexpr int MM_ENTITY_HURT = 7000072;
constexpr int MM_UNIT_GONE = 7000346;
constexpr int MM_DEATH_PHASE = 7000349;
constexpr int MM_FATHERLAND_CHANGED = 7000497;
constexpr int MM_MISSION_CHOSEN = 7200022;
constexpr int MM_SAVE_CHOSEN = 7200026;
constexpr int MM_CONSOLE_LOAD_LEVEL = 7000183;
constexpr int MM_SCENE_LOCATION = 7000185;
constexpr int MM_NEW_SCENE = 13077;
constexpr int MM_PLAY_STARTED = 7000077;
constexpr int MM_SCENE_DESTROYED = 13059;
constexpr int MM_TEXTURES_RELEASED = 11016;
// Phases are compared by order as well as by equality: HandleEvent acts on any phase from the
// dying one upwards, so these two values must keep their order.
constexpr int MM_DEATH_PHASE_SOUL = 7;
constexpr int MM_DEATH_PHASE_DYING = 2;

// The constructor sets handlers from this list alone, so an event needs both an entry here and a
// case in HandleEvent.
constexpr int MINIMAP_EVENTS[] = {MM_ENTITY_HURT,
                                  MM_UNIT_GONE,
                                  MM_DEATH_PHASE,
                                  xEntity::EVENT_ENTITY_REMOVED,
                                  Flags::EV_ORDER_REMOVED,
                                  Flags::EV_PROTECT_FINISHED,
                                  Flags::EV_VIEW_ENTRY_ACTIVE,
                                  Flags::EV_ORDER_PLACED,
                                  MM_FATHERLAND_CHANGED,
                                  xEntity::EVENT_ENTITY_ENTERED,
                                  MM_MISSION_CHOSEN,
                                  MM_SAVE_CHOSEN,
                                  MM_CONSOLE_LOAD_LEVEL,
                                  MM_SCENE_LOCATION,
                                  MM_NEW_SCENE,
                                  MM_PLAY_STARTED,
                                  MM_SCENE_DESTROYED,
                                  MM_TEXTURES_RELEASED};

// The slot is a static inside the function, so it is constructed on first use and does not depend
// on the initialization order of other files.
std::unique_ptr<Minimap>& MinimapSlot() {
    static std::unique_ptr<Minimap> minimap;
    return minimap;
}

// The current player's kingdom name, empty without one.
eTag CurrentKingdomTag() {
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    return kingdom ? kingdom->GetName() : eTag();
}

bool IsOfCurrentKingdom(const xEntity::eEntity* entity) {
    const eTag current = CurrentKingdomTag();
    // Without a current kingdom the answer is no for every entity. The emptiness test matters: an
    // entity whose kingdom name is empty would otherwise equal the empty current name and pass as
    // the player's own.
    return !current.empty() && GetEntityKingdom(entity).GetName() == current;
}

// The sign of that name; every sign but the hero's, which takes the size of its mark when drawn,
// is 12 x 12.
GUI::GUITexture* MinimapSign(const char* name) {
    GUI::GUITexture* sign = GUI::TexturesSetManager::GetTexture(name);
    // The names are compared as text through string_view; comparing the two char pointers would
    // depend on where the strings are stored. A texture that was not found stays null and is
    // returned so.
    if (sign && std::string_view(name) != Minimap::SIGN_HERO) sign->SetSize({Minimap::SIGN_SIZE, Minimap::SIGN_SIZE});
    return sign;
}

}  // namespace

// Creates the minimap on first call. Code that must not bring it to life asks Existing, which
// gives null until then and again after ResetForTests.
Minimap& Minimap::Instance() {
    if (!MinimapSlot()) MinimapSlot().reset(new Minimap());
    return *MinimapSlot();
}

Minimap* Minimap::Existing() { return MinimapSlot().get(); }

void Minimap::ResetForTests() { MinimapSlot().reset(); }

Minimap::Minimap() {
    for (int id : MINIMAP_EVENTS) SetHandler(id, true);
}

Minimap::~Minimap() {
    // Taken out of the manager first, so that it keeps no pointer to an object being destroyed.
    // The manager itself may already be gone.
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
    m_signals.clear();
    m_marks.clear();
    ReleasePicture();
    ReleaseFogSprite();
    DropHandlers();
}

// Pointer and name are reset together, so a second call releases nothing twice and no name is left
// for a picture that is no longer held.
void Minimap::ReleasePicture() {
    if (m_picture) m_picture->Release();
    m_picture = nullptr;
    m_pictureName.clear();
}

void Minimap::ReleaseFogSprite() {
    if (m_fogSprite) m_fogSprite->Release();
    m_fogSprite = nullptr;
}

// ---- marks

void Minimap::AddZoneMark(const xHelper::eZone* zone) {
    // Only zones with a scoped name get a mark. It carries the hero's sign but holds a zone and no
    // entity, which is what tells it from a unit's mark.
    if (!zone || !EntitySelect::IsScopedZoneName(zone)) return;
    Mark& mark = m_marks.emplace_back();
    mark.zone = zone;
    mark.position = EntitySelect::ZoneCenter(zone);
    mark.type = EntitySelect::SelectionType::FromZone(zone);
    mark.signName = SIGN_HERO;
    mark.sign = MinimapSign(SIGN_HERO);
    mark.colour = ZONE_COLOUR;
}

// False means that the flag must not be drawn at all, not that a colour is lacking: when no colour
// is found the result is true and the caller's default stays in place.
bool Minimap::FlagColour(xEntity::eEntity* flag, GUI::Color& colour) const {
    const Flags::FlagView* view = Flags::FindFlagView(flag);
    if (!view || view->Count() == 0) {
        m_colorizer.GetEntityColour(flag, colour);
        return true;
    }
    const Flags::FlagViewEntry shown = view->GetShownEntry();
    // The hiding applies in a multiplayer session only, and only once the options are loaded. With
    // valid flags only, another kingdom's entry that is not active hides the flag, while the
    // player's own inactive entry is still drawn.
    if (Multiplayer::Initialized()) {
        ZQOptions* options = ZQOptions::Instance();
        // A flag another kingdom has no valid order on stays off the map when the session asks for
        // valid flags only.
        if (options && options->IsLoaded() && options->GameSpecific().ShowValidFlagsOnly() &&
            shown.kingdom.GetName() != CurrentKingdomTag() && !shown.active)
            return false;
    }
    // The shown entry's kingdom comes first; the flag entity's own fatherland is the fallback.
    if (!m_colorizer.GetColour(shown.kingdom, colour)) m_colorizer.GetEntityColour(flag, colour);
    return true;
}

void Minimap::AddEntityMark(xEntity::eEntity* entity) {
    if (!entity) return;
    const EntitySelect::SelectionType type = EntitySelect::GetSelectionType(entity);
    const char* signName = nullptr;
    switch (type.kind) {
        case EntitySelect::KIND_BUILDING: signName = SIGN_BUILD; break;
        case EntitySelect::KIND_UNIT: signName = SIGN_HERO; break;
        case EntitySelect::KIND_FLAG: signName = SIGN_FLAG; break;
        default: return;
    }
    // A unit in the soul phase has lost its mark through the death event; without this test the
    // next BuildMarks would put it back.
    if (const UnitDeath* death = FindExtender<UnitDeath>(entity); death && death->GetPhase() == MM_DEATH_PHASE_SOUL) return;
    // GetEntityColour leaves the colour alone when it fails, so this default is what an entity
    // without a kingdom is drawn in.
    GUI::Color colour = DEFAULT_COLOUR;
    if (type.kind == EntitySelect::KIND_FLAG) {
        if (!FlagColour(entity, colour)) return;
    } else {
        m_colorizer.GetEntityColour(entity, colour);
    }
    // Appended only after every early return, so the list never holds a half-filled mark.
    Mark& mark = m_marks.emplace_back();
    mark.entity.Set(entity);
    mark.type = type;
    mark.colour = colour;
    mark.signName = signName;
    mark.sign = MinimapSign(signName);
}

void Minimap::RemoveEntityMarks(const xEntity::eEntity* entity) {
    // Zone marks hold no entity, so a search for null could match them and take them off the map.
    if (!entity) return;
    const auto first = std::find_if(m_marks.begin(), m_marks.end(), [&](const Mark& mark) { return mark.entity.Get() == entity; });
    if (first == m_marks.end()) return;
    // Copied out of the mark before the removal: the first match is itself erased on the way, and
    // the predicate must not read from it afterwards.
    const xEntity::eEntity* markEntity = first->entity.Get();
    const xHelper::eZone* markZone = first->zone;
    m_marks.remove_if([&](const Mark& mark) { return mark.entity.Get() == markEntity && mark.zone == markZone; });
}

void Minimap::BuildMarks() {
    if (const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get())
        for (const xHelper::eZone* zone : zones->Zones()) AddZoneMark(zone);
    if (xScene::eScene::the)
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) AddEntityMark(entity);
}

// ---- signals

void Minimap::AddSignal(std::unique_ptr<MinimapSignal> signal) {
    if (!signal) return;
    // One signal for each pair of kind and entity: a unit hit ten times in a row shows a single
    // circle, and a new one can start only after the old one has been taken off the list.
    const bool listed = std::any_of(m_signals.begin(), m_signals.end(), [&](const std::unique_ptr<MinimapSignal>& other) {
        return other->GetKind() == signal->GetKind() && other->GetEntity() == signal->GetEntity();
    });
    if (!listed) m_signals.push_back(std::move(signal));
}

void Minimap::UpdateSignals(float step) {
    for (auto it = m_signals.begin(); it != m_signals.end();) {
        // Tested before the update, so a signal that ends during its update stays listed until the
        // next pass. Erasing gives the following iterator, hence no increment in this branch.
        if ((*it)->IsFinished()) {
            it = m_signals.erase(it);
        } else {
            (*it)->Update(step);
            ++it;
        }
    }
}

void Minimap::DrawSignals(GUI::RenderInterface& render) {
    for (const std::unique_ptr<MinimapSignal>& signal : m_signals) signal->Draw(render);
}

void Minimap::OnEntityHurt(xEntity::eEntity* entity) {
    if (!entity || !IsOfCurrentKingdom(entity)) return;
    PanelMetrics metrics;
    // Without the panel's metrics a world position cannot be turned into a minimap one, so the hit
    // leaves no signal.
    if (!GetPanelMetrics(metrics)) return;
    AddSignal(std::make_unique<MinimapCircleSignal>(entity, MinimapCircleSignal::KIND_HURT,
                                                    WorldToMinimap(entity->Position(), metrics)));
}

void Minimap::OnInfrequentQuant() {
    // While the main game window is closed signals stand still: they neither advance nor get
    // removed. The step equals the period given to Subscribe, so the two have to change together.
    if (Ui::IsMainGameWindowOpened()) UpdateSignals(UPDATE_PERIOD);
}

// ---- events

void Minimap::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case MM_ENTITY_HURT:
            if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) OnEntityHurt(data->Entity());
            break;
        case MM_UNIT_GONE:
            if (const auto* data = event.DataAs<UnitEventData>(); data && data->entity)
                if (data->flag || !IsOfCurrentKingdom(data->entity)) RemoveEntityMarks(data->entity);
            break;
        case MM_DEATH_PHASE:
            if (const auto* data = event.DataAs<DeathPhaseEventData>(); data && data->entity) {
                // The soul phase, 7, removes the mark of any unit. From phase 2 up to it only
                // units of other kingdoms lose theirs, so the player's own dying unit stays on the
                // map until its soul phase; phase 1 changes nothing.
                if (data->phase == MM_DEATH_PHASE_SOUL)
                    RemoveEntityMarks(data->entity);
                else if (data->phase >= MM_DEATH_PHASE_DYING && !IsOfCurrentKingdom(data->entity))
                    RemoveEntityMarks(data->entity);
            }
            break;
        case xEntity::EVENT_ENTITY_REMOVED:
            if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) RemoveEntityMarks(data->Entity());
            break;
        case Flags::EV_ORDER_REMOVED:
            if (const auto* data = event.DataAs<Flags::OrderRemovedEventData>())
                if (const Flags::FlagView* view = Flags::FindFlagView(data->entity)) RemoveEntityMarks(view->Owner());
            break;
        case Flags::EV_PROTECT_FINISHED:
            if (const auto* data = event.DataAs<Flags::FlagEntityEventData>())
                if (const Flags::FlagView* view = Flags::FindFlagView(data->entity)) RemoveEntityMarks(view->Owner());
            break;
        case Flags::EV_VIEW_ENTRY_ACTIVE:
            if (const auto* data = event.DataAs<Flags::ViewEntryActiveEventData>(); data && data->entity) {
                const auto mark = std::find_if(m_marks.begin(), m_marks.end(), [&](const Mark& m) {
                    return m.entity.Get() == data->entity && m.type.kind == EntitySelect::KIND_FLAG;
                });
                // The flag's mark is replaced, since its colour and even its being shown depend on
                // the entry now active: AddEntityMark may decide to add none. Marks of other kinds
                // are left alone.
                if (mark != m_marks.end()) m_marks.erase(mark);
                AddEntityMark(data->entity);
            }
            break;
        case Flags::EV_ORDER_PLACED:
            // An order that is not new leaves the marks as they are.
            if (const auto* data = event.DataAs<Flags::OrderPlacedEventData>(); data && data->isNew) ClearMarks();
            break;
        case MM_FATHERLAND_CHANGED: ClearMarks(); break;
        case xEntity::EVENT_ENTITY_ENTERED:
            if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) {
                const int kind = EntitySelect::GetSelectionType(data->Entity()).kind;
                // Entities that could never have a mark, being unselectable or of the other kind,
                // do not cost a clearing of the list.
                if (kind != EntitySelect::KIND_UNSELECTABLE && kind != EntitySelect::KIND_OTHER) ClearMarks();
            }
            break;
        case MM_MISSION_CHOSEN:
        case MM_SCENE_LOCATION:
            // The marks go even when the event carries no location; only the picture depends on
            // the data.
            ClearMarks();
            if (const auto* data = event.DataAs<LocationEventData>()) LoadPicture(data->Location().MapName());
            break;
        case MM_SAVE_CHOSEN:
            ClearMarks();
            if (const auto* data = event.DataAs<SaveLoadInfoEventData>(); data && data->Info())
                LoadPicture(data->Info()->origin.MapName());
            break;
        case MM_CONSOLE_LOAD_LEVEL:
            ClearMarks();
            if (const auto* data = event.DataAs<StringPairEventData>()) LoadPicture(data->First());
            break;
        case MM_NEW_SCENE:
            ClearMarks();
            // The manager holds a map path here, from which the folder item is taken as the
            // picture's name.
            if (xScene::WorkingManager) LoadPicture(xIo::GetItem(xScene::WorkingManager->MapName(), xIo::IO_FOLDER));
            break;
        case MM_PLAY_STARTED:
            if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, UPDATE_PERIOD, true);
            break;
        case MM_SCENE_DESTROYED:
            ReleasePicture();
            ReleaseFogSprite();
            // Ends the subscription made when play started, so signals no longer advance between
            // scenes.
            if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
            break;
        case MM_TEXTURES_RELEASED: ReleaseFogSprite(); break;
        default: break;
    }
}

}  // namespace Game
