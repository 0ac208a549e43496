#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_EntityPreparer.h"

#include <algorithm>
#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/Buildings/BuildAreaStorage.h"
#include "Game/Buildings/BuildGround.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/Sewers.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/EntityExtenders/Tree.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Flags.h"
#include "engine/entity/World.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Intersecting.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

constexpr const char* KEPT_TYPES[] = {"selection_building", "unit_water_splash"};

bool FlagSet(const xEntity::eEntity* entity, const char* name) {
    const int flag = xEntity::xFlags::Find(name);
    return flag >= 0 && xEntity::xFlags::Get(entity, flag) != 0;
}

// The fast ids of the extenders the other areas named: their entities stay on a site.
std::vector<int (*)()>& KeptByOthers() {
    static std::vector<int (*)()> named;
    return named;
}

bool HasKeptExtender(const xEntity::eEntity* entity) {
    return xEntity::Extender<Nature::Tree>(entity) || BuildingPiece::FromEntity(entity) || Building::FromEntity(entity) ||
           Sewers::FromEntity(entity) || BuildAreaStorage::FromEntity(entity) || xEntity::Extender<BuildGround>(entity) ||
           AI::Behaviour::Find(entity);
}

bool HasExtenderKeptByOthers(const xEntity::eEntity* entity) {
    for (int (*fastId)() : KeptByOthers())
        if (xEntity::ExtenderAt(entity, fastId())) return true;
    return false;
}

bool IsLand(const xEntity::eEntity* entity) {
    const xScene::xLand::eLand* land = xScene::xLand::eLand::Get();
    return land && land->TerrainEntity() == entity;
}

// Whether every peer has the entity: one that a peer alone holds (a preview, a marker, a footstep)
// comes and goes with that peer's own play, its screen and its speed, so the scan neither counts
// nor walks it, and the peers' scans stay in step.
bool Shared(const xEntity::eEntity* entity) { return entity && !entity->Local(); }

int SharedCount(const xScene::eScene& scene) {
    int count = 0;
    for (const xEntity::eEntity* entity : scene.Entities()) count += Shared(entity) ? 1 : 0;
    return count;
}

// The local area's axis-aligned bounds where the dummy stands.
xGeometry::eBoundingObb2 BoundsAt(const xGeometry::eBoundingObject& localArea, const Vec3& at) {
    const xGeometry::eBox3 box = localArea.Box();
    xGeometry::eBoundingObb2 bounds;
    bounds.center = Vec2((box.min.x + box.max.x) * 0.5f + at.x, (box.min.y + box.max.y) * 0.5f + at.y);
    bounds.extent = Vec2((box.max.x - box.min.x) * 0.5f, (box.max.y - box.min.y) * 0.5f);
    return bounds;
}

}  // namespace

void BuildingSpawnEffect_EntityPreparer::OnBuildingPlaced(xEntity::eEntity* building) {
    const xGeometry::eBoundingObject* area = FindBuildArea(building, 231, 238);
    if (!area) return;
    const xEntity::eZones* zones = xEntity::Zones(building);
    for (xEntity::eEntity* found : QueryEntitiesInBox(*area)) {
        if (!EntityClasses::IsUnit(found)) continue;
        for (const xEntity::eZone* zone : zones->Zones())
            if (zone && (zone->Flags() & xEntity::eZone::FLAG_LEVEL) != 0) PlaceAtDoor(building, found);
    }
}

void BuildingSpawnEffect_EntityPreparer::PlaceAtDoor(xEntity::eEntity* building, xEntity::eEntity* unit) {
    const Building* extender = Building::FromEntity(building);
    const xBone::eBone* door = extender ? extender->GetCurrentStructureBone() : nullptr;
    if (!door) {
        xConsole::eWriter() << "door_p bone not found in " << (building ? xEntity::Name(building) : string()) << xConsole::endl;
        return;
    }
    AI::eIMover::PlaceEntity(unit, door->WorldPosition(), building->Position());
}

void BuildingSpawnEffect_EntityPreparer::OnGroundPrepared(xEntity::eEntity* entity) {
    if (m_restored && entity && entity->World() && entity->World()->Restoring()) return;
    m_queue.RemoveNulls();
    m_queue.push_back(entity);
    if (!m_active) StartNext();
}

void BuildingSpawnEffect_EntityPreparer::StartNext() {
    m_queue.RemoveNulls();
    if (m_queue.empty()) return;
    const xScene::eScene* scene = xScene::eScene::the;
    m_active = true;
    // A scene of fewer than eight shared entities is still scanned, one entity a quant.
    m_batch = std::max(1, (scene ? SharedCount(*scene) : 0) / BATCH_PARTS);
    m_current.Set(m_queue.front());
    m_queue.erase(m_queue.begin());
    m_position = 0;
}

void BuildingSpawnEffect_EntityPreparer::Finish() {
    m_queue.RemoveNulls();
    if (!m_queue.empty()) {
        StartNext();
    } else {
        m_active = false;
        m_current.Set(nullptr);
    }
}

bool BuildingSpawnEffect_EntityPreparer::IsClearable(const xEntity::eEntity* entity) {
    // Units go to the door when the building is set up; one without a mind of its own (a hero
    // just recruited at the door) is not a prop to clear.
    if (!entity || entity->Raw() || HasKeptExtender(entity) || EntityClasses::IsUnit(entity)) return false;
    if (FlagSet(entity, EFFECT_FLAG) || FlagSet(entity, BACKGROUND_FLAG)) return false;
    const string& type = entity->RawId().Text();
    for (const char* kept : KEPT_TYPES)
        if (type == kept) return false;
    return !IsLand(entity) && !HasExtenderKeptByOthers(entity);
}

void BuildingSpawnEffect_EntityPreparer::KeepOnSites(int (*staticFastId)()) {
    std::vector<int (*)()>& named = KeptByOthers();
    if (staticFastId && std::find(named.begin(), named.end(), staticFastId) == named.end()) named.push_back(staticFastId);
}

void BuildingSpawnEffect_EntityPreparer::Quant() {
    if (!m_active) return;
    xEntity::eEntity* current = m_current.Get();
    // A dummy gone before its scan ended (a visual patch deletes it) lets the next one start.
    if (!current) {
        Finish();
        return;
    }
    const xGeometry::eBoundingObject* area = FindBuildArea(current, 116, 123);
    // Reported once: a dummy without a build area has no site to clear.
    if (!area) {
        Finish();
        return;
    }
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return;
    const Vec3 at = current->Position();
    const std::unique_ptr<xGeometry::eBoundingObject> around = Enlarged(*area, AREA_SCALE);
    const xEntity::eZone* zone = xEntity::Zones(current)->Find(eTag("build_area"));
    const xGeometry::eBoundingObb2 bounds = BoundsAt(zone->Area(), at);
    // The position counts the shared entities scanned, in the order they entered the scene (the
    // same on every peer, and in a loaded game the order they were saved in).
    const std::vector<xEntity::eEntity*>& entities = scene->Entities();
    std::size_t index = 0;
    for (int skipped = 0; index < entities.size() && skipped < m_position; ++index) skipped += Shared(entities[index]) ? 1 : 0;
    int scanned = 0;
    for (; index < entities.size() && scanned < m_batch; ++index) {
        xEntity::eEntity* entity = entities[index];
        if (!Shared(entity)) continue;
        ++scanned;
        xGeometry::eCircle2 probe;
        probe.center = entity->Position().XY();
        probe.radius = PROBE_RADIUS;
        const xGeometry::eBoundingObject& probeArea = probe;
        if (!xGeometry::Intersecting(probeArea, *around) || !IsClearable(entity) || !xGeometry::Intersecting(probe.Shape(), bounds.Shape()))
            continue;
        SoftDeleter::ScheduleDelete(entity, DELETE_DELAY);
    }
    m_position += scanned;
    while (index < entities.size() && !Shared(entities[index])) ++index;
    if (index >= entities.size()) Finish();
}

void BuildingSpawnEffect_EntityPreparer::Store(xIo::xSdl::eWriter& writer) const {
    if (!m_active) return;
    Utility::StoreEntityId(writer, "current", m_current.Get());
    writer["position"] << m_position << xIo::xSdl::endl;
    writer["batch"] << m_batch << xIo::xSdl::endl;
    writer.begb("queue") << xIo::xSdl::endl;
    for (const xEntity::eEntity* dummy : m_queue)
        if (dummy) Utility::StoreEntityIdLine(writer, dummy);
    writer.endbl();
}

void BuildingSpawnEffect_EntityPreparer::Load(xIo::xSdl::eReader& reader) {
    m_restored = true;
    m_active = false;
    m_current.Set(nullptr);
    m_queue.clear();
    m_position = 0;
    m_batch = 1;
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        Utility::SdlBlockCursor cursor(it);
        if (cursor.Accept("current")) {
            Utility::ReadEntityLink(reader, m_current);
            m_active = true;
        } else if (cursor.Accept("position")) {
            m_position = reader.GetInt();
            if (m_position < 0 || m_position > MAX_SAVED_COUNT) reader.Fail("the scan's position below 0 or beyond any scene");
        } else if (cursor.Accept("batch")) {
            m_batch = reader.GetInt();
            if (m_batch < 1 || m_batch > MAX_SAVED_COUNT) reader.Fail("the scan's batch below 1 or beyond any scene");
        } else if (cursor.Accept("queue")) {
            while (!reader.End())
                if (xEntity::eEntity* dummy = Utility::ReadEntityReference(reader)) m_queue.push_back(dummy);
        }
    });
}

void BuildingSpawnEffect_EntityPreparer::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_DUMMY_DELETING) return;
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    xEntity::eEntity* dummy = data ? data->Entity() : nullptr;
    if (!dummy) return;
    m_queue.Remove(dummy);
    if (m_current.Get() == dummy) m_current.Set(nullptr);
}

}  // namespace Game
