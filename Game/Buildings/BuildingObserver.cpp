/*
 * Keeps the list of the scene's buildings and answers questions about it: how many of a type a
 * kingdom has, what its city is worth, what stands near a point. Building events feed the list
 * through HandleEvent, and each of them marks the index of places stale, so that Places rebuilds
 * it when next asked. When a kingdom's castle is removed in game mode, the kingdom's other listed
 * buildings are told to leave the game as well, and their removal from the list waits until the
 * walk over it has ended. While a saved game is being restored, two scene events also make the
 * buildings sort their pieces and take their manager.
 */
#include "Game/Buildings/BuildingObserver.h"

#include <algorithm>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Death/Death.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Utility/EntitySelectors.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Intersecting.h"
#include "engine/geometry/Sphere2.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {
constexpr float COLLAPSE_DAMAGE = 10.0f;

// The kingdom of the entity's fatherland, when it has one that exists.
Kingdom* FatherlandKingdom(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!nationality || !nationality->HasFatherland() || !kingdoms) return nullptr;
    return kingdoms->FindKingdom(nationality->GetFatherland());
}

// Does nothing for an entity that is no statue or whose fatherland has no existing kingdom.
void SetStatueFlag(const xEntity::eEntity* entity, bool exists) {
    if (!EntityClasses::IsStatue(entity)) return;
    if (Kingdom* kingdom = FatherlandKingdom(entity)) kingdom->SetExistStatue(exists);
}
}  // namespace

// Gives an empty tag when there is no nationality or no fatherland, so callers can compare names
// without a test of their own.
eTag KingdomTagOf(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() ? nationality->GetFatherland().GetName() : eTag();
}

BuildingObserver::BuildingObserver() { m_buildings.reserve(LIST_RESERVE); }

BuildingObserver* BuildingObserver::Get() { return Utility::FindSceneExtender<BuildingObserver>(); }

const xScene::eExtender::eIR_Info& BuildingObserver::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<BuildingObserver>();
}

// One list for both directions, so Destroy gives up exactly what Init took. An event added here
// needs its own handling in HandleEvent, which treats whatever is not a scene event as carrying
// BuildingEventData.
void BuildingObserver::Subscribe(bool on) {
    SetHandler(EV_BUILDING_SET_UP, on);
    SetHandler(EV_BUILDING_REMOVED, on);
    SetHandler(EV_CONSTRUCTION_FINISHED, on);
    SetHandler(xScene::EV_SCENE_READY, on);
    SetHandler(xScene::EV_LOAD_END, on);
}

// Acts only while a saved game is being restored; in a newly started scene the event passes
// without effect.
void BuildingObserver::OnGameRestored() {
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->World().Restoring()) return;
    for (xEntity::eEntity* entity : scene->Entities())
        if (Building* building = Building::FromEntity(entity)) building->FillPieceSets();
}

// The index is rebuilt on demand, not at each event, so several changes in a row cost one rebuild.
// Code that changes m_buildings has to set m_placesStale, or the old places are returned.
const Utility::EntityPlaces& BuildingObserver::Places() const {
    if (m_placesStale) {
        m_places.Clear();
        m_places.Add(m_buildings);
        m_placesStale = false;
    }
    return m_places;
}

void BuildingObserver::Init() {
    m_buildings.clear();
    m_placesStale = true;
    Subscribe(true);
}

void BuildingObserver::Destroy() { Subscribe(false); }

// With onlyStarted set, a building still in its first construction is left out, while one being
// upgraded counts, as it already stands.
int BuildingObserver::CountBuildings(const xEntity::xRaw::eId& type, const KingdomDescriptor& kingdom,
                                     bool onlyStarted) const {
    int count = 0;
    for (const xEntity::eEntity* entity : m_buildings) {
        const Building* building = Building::FromEntity(entity);
        if (!building || entity->RawId() != type || KingdomTagOf(entity) != kingdom.GetName()) continue;
        if (onlyStarted && building->InBuild() && !building->IsUpgrading()) continue;
        ++count;
    }
    return count;
}

// Counts buildings at the level or above it. With onlyFinished set, one under construction counts
// only if it is an upgrade and its current level is above the one asked for: for level 1, an
// upgrading building at level 2 counts, one at level 1 does not.
int BuildingObserver::CountBuildingsAtLevel(const xEntity::xRaw::eId& type, const KingdomDescriptor& kingdom,
                                            int level, bool onlyFinished) const {
    int count = 0;
    for (const xEntity::eEntity* entity : m_buildings) {
        const Building* building = Building::FromEntity(entity);
        if (!building || entity->RawId() != type || KingdomTagOf(entity) != kingdom.GetName()) continue;
        const int current = building->GetCurrentUpgrade();
        if (current < level) continue;
        if (onlyFinished && building->InBuild() && !(building->IsUpgrading() && current > level)) continue;
        ++count;
    }
    return count;
}

// Adds up the values of the kingdom's listed buildings; without an observer in the scene the
// result is 0.
float GetCityValue(const KingdomDescriptor& kingdom) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return 0.0f;
    float value = 0.0f;
    for (const xEntity::eEntity* entity : observer->GetBuildings()) {
        const Building* building = Building::FromEntity(entity);
        if (building && KingdomTagOf(entity) == kingdom.GetName()) value += building->GetBuildingValue();
    }
    return value;
}

namespace {
constexpr const char* BUILD_AREA_SOURCE = "Utility/Common/Functional";
constexpr int NO_ZONES_LINE = 166;
constexpr int NO_AREA_LINE = 174;

void ReportMissingBuildArea(const xEntity::eEntity* entity, int line) {
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can't find build area zone in building " << xEntity::Name(entity)
                                            << " " << BUILD_AREA_SOURCE << " line " << line << xConsole::endl;
}
}  // namespace

// Gives a copy of the building's area box, or an empty box after an error on the console. Callers
// have to test the extent before using the box, as CountBuildingsNear does.
xGeometry::eObb2 GetBuildAreaBox(const xEntity::eEntity* entity) {
    const xEntity::eZones* zones = entity ? xEntity::Zones(entity) : nullptr;
    if (!zones) {
        ReportMissingBuildArea(entity, NO_ZONES_LINE);
        return {};
    }
    // An area of another shape is no box to build on: it is reported as missing.
    const auto* box = dynamic_cast<const xGeometry::eBoundingObb2*>(zones->GetArea(eTag("build_area")));
    if (!box) {
        ReportMissingBuildArea(entity, NO_AREA_LINE);
        return {};
    }
    return *box;
}

// The circle has to touch the build area, not the building's centre, so a large building counts
// even when its centre lies outside the radius. A building without a build area adds a console
// error at each call.
int CountBuildingsNear(float x, float y, float radius) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return 0;
    const xGeometry::eSphere2 circle{{x, y}, radius};
    int count = 0;
    for (const xEntity::eEntity* entity : observer->GetBuildings()) {
        if (!entity) continue;
        // The empty box of a building without a build area would sit at the origin and meet
        // every circle around it: such a building is near nothing.
        const xGeometry::eObb2 box = GetBuildAreaBox(entity);
        if ((box.extent.x > 0.0f || box.extent.y > 0.0f) && xGeometry::Intersecting(circle, box)) ++count;
    }
    return count;
}

// Without a context the items are plain actor ids. With one, the selector both filters the
// buildings and names them; the pointer is cast unchecked, so it has to be an
// EntitiesSelectorTraits.
void BuildingObserver::FillBuildingList(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    const BuildingObserver* observer = Get();
    if (!observer) return;
    const auto* selector = static_cast<const Utility::EntitiesSelectorTraits*>(context);
    for (xEntity::eEntity* entity : observer->GetBuildings()) {
        if (!entity) continue;
        if (!selector)
            items.push_back(std::to_string(entity->ActorId()));
        else if (selector->Check(Utility::EntityLink(entity)))
            items.push_back(selector->Name(entity));
    }
}

// The two scene events are dealt with first and return, as they concern the whole scene and no
// single building. The rest need a building that still has its owner, otherwise they are dropped.
void BuildingObserver::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_SCENE_READY) {
        OnGameRestored();
        return;
    }
    if (event.Id() == xScene::EV_LOAD_END) {
        // After the scene's reload (13062) gave every kingdom's entity the manager type 0: a save
        // in the load's own frame is the saved game.
        xScene::eScene* scene = xScene::eScene::the;
        if (scene && scene->World().Restoring())
            for (xEntity::eEntity* entity : scene->Entities())
                if (Building* building = Building::FromEntity(entity)) building->TakeJoinedPiecesManager();
        return;
    }
    const auto* data = event.DataAs<BuildingEventData>();
    xEntity::eEntity* entity = data && data->building ? data->building->Owner() : nullptr;
    if (!entity) return;
    // Every event handled here may change the list.
    m_placesStale = true;
    switch (event.Id()) {
        case EV_BUILDING_SET_UP:
            // A loaded building that was on its way out when saved had left the list already.
            if (!data->building->RemovalAnnounced()) m_buildings.AddUnique(entity);
            break;
        case EV_CONSTRUCTION_FINISHED: SetStatueFlag(entity, true); break;
        case EV_BUILDING_REMOVED: OnRemoved(entity); break;
        default: break;
    }
}

// Takes the building off the list, or notes it as pending while a collapse is walking that list. A
// castle's own removal comes first, so the collapse it starts no longer finds it there.
void BuildingObserver::OnRemoved(xEntity::eEntity* entity) {
    SetStatueFlag(entity, false);
    const bool listed = std::find(m_buildings.begin(), m_buildings.end(), entity) != m_buildings.end();
    if (listed) {
        if (m_collapsing)
            m_pending.push_back(entity);
        else
            m_buildings.Remove(entity);
    }
    const xScene::eScene* scene = xScene::eScene::the;
    // An empty kingdom tag must not start a collapse, since it would match all buildings without a
    // fatherland. The m_collapsing test keeps a second castle removed during the walk from
    // starting a nested collapse, which would clear the pending list.
    if (scene && scene->GameMode() && EntityClasses::IsCastle(entity) && !KingdomTagOf(entity).empty() && !m_collapsing)
        Collapse(entity);
}

void BuildingObserver::Collapse(xEntity::eEntity* castle) {
    m_pending.clear();
    m_pending.reserve(PENDING_RESERVE);
    // Set before the first notify goes out, because removals caused by that notify must already go
    // to the pending list.
    m_collapsing = true;
    if (Ui::IsEntityAlive(castle)) HurtNotify(NC_KILLED, nullptr, COLLAPSE_DAMAGE).Send(castle);
    const eTag kingdom = KingdomTagOf(castle);
    // The buildings' removals re-enter HandleEvent and only go to the pending list, so the list
    // walked here keeps its size; a deleted entry turns null and is passed over.
    for (std::size_t i = 0; i < m_buildings.size(); ++i) {
        xEntity::eEntity* building = m_buildings[i];
        if (!building || KingdomTagOf(building) != kingdom) continue;
        xEntity::eNotify leave(NC_LEAVE_GAME);
        leave.Send(building);
    }
    // The flag falls only after the walk; the waiting removals are then applied to the list in one
    // go.
    m_collapsing = false;
    for (xEntity::eEntity* entity : m_pending) m_buildings.Remove(entity);
    m_pending.clear();
}

}  // namespace Game
