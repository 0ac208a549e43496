#pragma once
// The entities of one scene: their ids, their list in the order they entered, the tag lists, and
// the entities and extenders deleted during the current quant. One world is current at a time;
// xEntity::Find, the tag functions and eSpawn use it. The scene owns its world and calls Quant
// (the per-quant notification) and, at the end of every quant, FreeDeleted.
//
// Deletion takes effect at once: Find answers null, the entity's slot in Entities() and in the tag
// lists becomes null (so walks in progress are not disturbed) and its soft links empty. The object
// itself is freed by FreeDeleted, which also compacts the lists.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Vec2.h"

namespace xEntity {

class eEntity;
class eExtender;

class eWorld {
public:
    // The first world made becomes current when none is.
    eWorld();
    // Frees every entity (no notifications); stops being current.
    ~eWorld();
    eWorld(const eWorld&) = delete;
    eWorld& operator=(const eWorld&) = delete;

    static eWorld* Current();
    static void SetCurrent(eWorld* world);

    // The live entity of that id, or null (none, unknown, or deleted).
    eEntity* Find(eEntityObjectId id) const;
    // In the order they entered; deleted ones are null until FreeDeleted.
    const std::vector<eEntity*>& Entities() const { return m_entities; }
    // Live entities.
    int Count() const { return m_live; }
    // Entities bearing the tag, in the order the tag was given; null slots for deleted or untagged.
    const std::vector<eEntity*>& EntitiesByTag(const eTag& tag) const;
    // Every tag that a live entity carries, ascending.
    std::vector<eTag> AllTags() const;

    // Ids of entities that only one peer sees (eSpawn::Local): the shared world never gives or
    // takes them, so the ids the peers share stay the same on every peer.
    static constexpr unsigned short LOCAL_FIRST = 0xF000;
    static constexpr unsigned short LOCAL_LAST = 0xFFFE;
    static bool LocalId(unsigned short id) { return id >= LOCAL_FIRST && id <= LOCAL_LAST; }
    // Whether an id may be given to a new entity (not 65535, not held by a live or deleted entity).
    bool IdFree(unsigned short id) const;
    // The id the next entity without a given id takes is the first free one from here on.
    unsigned short NextId() const { return m_nextId; }
    void SetNextId(unsigned short id) { m_nextId = id; }

    // The quant notification (NC_Quant) to every live entity with quant usage, in list order, then
    // the animations of every live spawned entity advance to the game clock (their ends reported).
    // Entities that enter during the walk are not quanted in it.
    void Quant();
    // End of the quant: frees the extenders and entities deleted since the last call (also those
    // deleted by the destructors it runs) and compacts the entity and tag lists.
    void FreeDeleted();
    // Entities and extenders waiting for FreeDeleted.
    int PendingFree() const { return static_cast<int>(m_deleted.size() + m_deadExtenders.size()); }

    // Whether a saved game is being restored into this world (the scene's manager says so while its
    // entities are made, read and spawned): what they stored is the game's state then, which their
    // spawn handlers leave be rather than work it out afresh.
    bool Restoring() const { return m_restoring; }
    void Restoring(bool on) { m_restoring = on; }

    // --- the ground ---------------------------------------------------------------------------------
    // The height of the ground under a point of the plane, as the owner of the world knows it (the
    // scene's land); false where there is no ground. eEntity::SetPlacement with neither point nor
    // direction puts an entity on it. A world without one leaves such an entity where it is.
    using eGround = std::function<bool(const Vec2& point, float& height)>;
    void SetGround(eGround ground) { m_ground = std::move(ground); }
    bool GroundAt(const Vec2& point, float& height) const { return m_ground && m_ground(point, height); }

    // --- what the spatial storage and the collision processor read --------------------------------
    // An entity whose spatial shape changed (placement, zones, volumes, spawn, deletion), in the
    // order of the changes, each once until taken; the entity is null once it is freed. A plain
    // pointer, not a soft link: a crowd queues every walker several times a quant, and a link's
    // registration and removal would touch the entity's link list each time (the world nulls the
    // record itself when it frees the entity).
    struct eSpatialChange {
        unsigned short id;
        eEntity* entity;
    };
    std::vector<eSpatialChange> TakeSpatialChanges();
    // The same into `into` (emptied first), which the world keeps in exchange: a reader that syncs
    // after every move passes the same vector each time and neither side allocates again.
    void TakeSpatialChanges(std::vector<eSpatialChange>& into);
    bool HasSpatialChanges() const { return !m_spatial.empty(); }
    // The ids of the entities moved since the last end of a quant, each once, in the order of
    // their first move (an id names one entity until the end of the quant; Find answers null for
    // one deleted since).
    const std::vector<unsigned short>& MovedThisQuant() const { return m_movedIds; }
    // Empties that list before the end of the quant: a saved game is restored between quanta,
    // where the game that was saved had nothing listed, and what its spawn handlers placed again
    // (the ground under a building shaped anew) did not move in that game.
    void ForgetMoves();

private:
    friend class eEntity;
    friend class eSpawn;
    friend void Delete(eEntity* entity, int mode);
    friend bool Tagged(eEntity* entity, const eTag& tag, bool on);

    // Takes the entity in with that id (65535: the next free one below LOCAL_FIRST); false when
    // the id is taken or local.
    bool Add(eEntity* entity, unsigned short id);
    // Takes a local entity in with the next free local id; false when the local range is full.
    bool AddLocal(eEntity* entity);
    void Take(eEntity* entity, unsigned short id);
    // Takes a half-made entity out again and frees it (a load that failed).
    void Discard(eEntity* entity);
    void MarkDeleted(eEntity* entity);
    // Empties the queued spatial changes of entities about to be freed (deleted ones; or `only`).
    void ForgetSpatialChanges(const eEntity* only);
    // Gives the entities from that index on their index in the list again (after it moved them).
    void Renumber(size_t from);
    void TagAdded(eEntity* entity, const eTag& tag);
    void TagRemoved(eEntity* entity, const eTag& tag);
    void ExtenderDeleted(eExtender* extender);
    void SpatialChanged(eEntity* entity);
    void Moved(eEntity* entity);
    void AdvanceAnimations();

    std::vector<eEntity*> m_byId;        // indexed by id
    std::vector<eEntity*> m_entities;    // entry order; null for deleted until FreeDeleted
    std::map<eTag, std::vector<eEntity*>> m_tags;
    std::vector<eEntity*> m_deleted;     // owned, freed by FreeDeleted
    std::vector<eExtender*> m_deadExtenders;  // owned, freed by FreeDeleted
    std::vector<eSpatialChange> m_spatial;
    // By entity id: listed in m_movedIds (an id names one entity until FreeDeleted frees it), so
    // a move is listed once without a search through the list.
    std::vector<bool> m_movedById;
    std::vector<unsigned short> m_movedIds;
    eGround m_ground;
    unsigned short m_nextId = 0;
    unsigned short m_nextLocal = LOCAL_FIRST;
    int m_live = 0;
    bool m_restoring = false;
};

// The live entity of that id in the current world, or null.
eEntity* Find(eEntityObjectId id);

}  // namespace xEntity
