#pragma once
// Making entities from definitions.
//
//     xEntity::eEntity* e = xEntity::eSpawn(xEntity::xRaw::eId("castle")).Position(p).Manager(3);
//
// The entity is made when the spawn is converted to eEntity* (once): null for an invalid or unknown
// raw id, a definition that failed to load, no current world, or an id already taken (reported).
// The life cycle (engine/README.md, "engine/entity"): each of the prototype's extenders is made
// (NewObject, else the registered factory) and attached; then 0x7FFFFFF0 to each; MakeInstance
// from the prototype's extender to each; for a load, the saved block; 0x7FFFFFF1 to each; the
// entity enters the world's list; then, unless spawning is disabled, event 13023 and the spawn
// notification 7 (eEntity::Spawn does those later for a disabled spawn).
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"

namespace xIo::xSdl {
class eReader;
}

namespace xEntity {

class eEntity;
class eWorld;

class eSpawn {
public:
    explicit eSpawn(const xRaw::eId& rawId) : m_rawId(rawId) {}
    eSpawn(const eSpawn&) = delete;
    eSpawn& operator=(const eSpawn&) = delete;

    eSpawn& Manager(int type) { m_manager = type; return *this; }
    eSpawn& Position(const Vec3& p) { m_position = p; m_hasPosition = true; return *this; }
    // The forward direction (turned from Vec3::I onto it).
    eSpawn& Direction(const Vec3& v) { m_direction = v; m_hasDirection = true; return *this; }
    eSpawn& Spawner(eEntity* spawner, bool = true) { m_spawner = spawner; return *this; }
    eSpawn& DisableSpawn() { m_disableSpawn = true; return *this; }
    // A given id (a level or a save); without one the world gives the next free id.
    eSpawn& Id(unsigned short id) { m_id = id; return *this; }
    // Seen by this peer only (a preview, a splash): an id of the world's local range, never
    // stored, and whatever the spawn draws comes from the local generator xRnd::std, as does what
    // it draws in its quanta and its deletion. A given id is ignored.
    eSpawn& Local() { m_local = true; return *this; }
    // Another world than the current one.
    eSpawn& World(eWorld* world) { m_world = world; return *this; }
    // Apply a stored block (eEntity::Store) between MakeInstance and 0x7FFFFFF1: the reader stands
    // inside the entity block after its header values; the spawn reads to the block's end and
    // leaves it. A bad block throws xIo::xSdl::EFormat and leaves no entity behind.
    eSpawn& Load(xIo::xSdl::eReader& reader) { m_reader = &reader; return *this; }
    // Stop after MakeInstance, spawning held back and no stored block read: the first step of a
    // saved scene's two-step load (MakeStoredEntity below). ReadHeldItems takes the rest.
    eSpawn& HoldItems() { m_holdItems = true; return *this; }
    // The second step for an entity made with HoldItems: its stored block's items (the reader as
    // for Load), then 0x7FFFFFF1. A bad block throws xIo::xSdl::EFormat and leaves no entity.
    static void ReadHeldItems(eEntity* entity, xIo::xSdl::eReader& reader);

    eEntity* Entity();
    operator eEntity*() { return Entity(); }  // NOLINT(google-explicit-constructor)

    eEntity* GetSpawner() const { return m_spawner; }

private:
    xRaw::eId m_rawId;
    int m_manager = 0;
    Vec3 m_position;
    Vec3 m_direction = Vec3::I;
    bool m_hasPosition = false;
    bool m_hasDirection = false;
    bool m_disableSpawn = false;
    bool m_local = false;
    unsigned short m_id = 65535;
    eWorld* m_world = nullptr;
    eEntity* m_spawner = nullptr;
    xIo::xSdl::eReader* m_reader = nullptr;
    bool m_holdItems = false;
    bool m_done = false;
    eEntity* m_result = nullptr;
};

// Loads an entity stored by eEntity::Store into the current world (or `world`). The reader stands
// inside the {entity ...} block, right after its name (as eReader::Walk or EnterBlock leave it);
// the block is read to its end and left. Errors throw xIo::xSdl::EFormat naming the resource, the
// line and the item: an unknown definition, an id already taken, an unknown extender or property,
// a value of the wrong type. No entity is left behind by a failed load. With spawnNow false the
// entity is made but not spawned: a level loader spawns everything once all its files are read.
eEntity* LoadEntity(xIo::xSdl::eReader& reader, eWorld* world = nullptr, bool spawnNow = true);

// A saved scene's entities in two steps, so that what one keeps of another one later in the file
// (a visitor, a party member, a guild's hero) finds it: MakeStoredEntity, for every entity block in
// file order, reads "<raw id>" <id> and makes the entity from its definition with spawning held
// back, leaving its stored items unread (the checks and errors of LoadEntity); then
// LoadStoredItems, for each block again, reads "<raw id>" <id>, finds the entity made for it and
// reads its items. An entity gone in between (deleted by an earlier one's load) has its block
// passed over: null.
eEntity* MakeStoredEntity(xIo::xSdl::eReader& reader, eWorld* world);
eEntity* LoadStoredItems(xIo::xSdl::eReader& reader, eWorld* world);

}  // namespace xEntity
