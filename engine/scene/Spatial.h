#pragma once
// Spatial queries: the areas of the scene's entities (engine/entity/SpatialShapes.h: volumes with
// mask 1, obstacle zones with masks 1 and 128) in a grid of cells, and the queries the game makes
// with a bounding object. A query's mask selects areas sharing a bit with it. Results come in
// ascending entity id order, each entity once; deleted entities and the terrain entity are never
// among them. The storage takes the entities' changes (placements, zones, volumes, deletions) when
// a query is made.
//
// Apart from the areas, the storage keeps every spawned entity by its position, in cells of
// POINT_CELL units, so that "who stands near here" costs what stands near, not the whole world.
//
//     auto found = xSpatial::_IntersectMain(xGeometry::eBoundingObb2(box), 1, nullptr);
//     storage.EntitiesAround(centre, reach, candidates);  // then order them before deciding
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/entity/World.h"
#include "engine/geometry/Vec3.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/scene/SpatialCells.h"


namespace xSpatial {

class eStorage {
public:
    static constexpr float CELL = 2.0f;

    struct eHit {
        xEntity::eEntity* entity;
        const xGeometry::eBoundingObject* area;
        xGeometry::eBox3 box;
        unsigned mask;
        int slot;  // the area's place in the storage (orders an entity's areas)
        unsigned short id;  // the entity's id (orders the hits without reading the entity)
    };

    explicit eStorage(xEntity::eWorld& world) : m_world(world) {}
    eStorage(const eStorage&) = delete;
    eStorage& operator=(const eStorage&) = delete;

    // Takes the world's spatial changes since the last call.
    void Sync();
    // Every area meeting the shape, sharing a bit with the mask, of an entity other than
    // `excluded`: ordered by entity id, then by place in the storage.
    std::vector<eHit> Query(const xGeometry::eBoundingObject& shape, unsigned mask, const xEntity::eEntity* excluded);
    // The same hits appended to `out` (its earlier contents stay first), so a caller that queries
    // often reuses one vector.
    void Query(const xGeometry::eBoundingObject& shape, unsigned mask, const xEntity::eEntity* excluded,
               std::vector<eHit>& out);
    int AreaCount() const { return static_cast<int>(m_areas.size() - m_free.size()); }

    static constexpr float POINT_CELL = 16.0f;
    // An entity kept by position: its position and id as the storage took them with its last
    // change, which are the entity's own once a query has synchronised the storage.
    struct ePoint {
        xEntity::eEntity* entity;
        Vec3 at;
        unsigned short id;
    };
    // Appends the live spawned entities whose positions lie within `reach` of the centre along
    // both ground axes (|x - cx| <= reach and |y - cy| <= reach), each once, in no set order: the
    // order follows the storage's history, so a caller sorts what it keeps before a decision
    // depends on it. Nothing for a reach that is negative or no number.
    void EntitiesAround(const Vec3& centre, float reach, std::vector<xEntity::eEntity*>& out);
    // The same entities, each with its position and id: a caller that tests them further (a
    // distance, a look-up by id) need not read the entities themselves.
    void EntitiesAround(const Vec3& centre, float reach, std::vector<ePoint>& out);
    // Entities kept by position.
    int PositionCount() const { return m_positionCount; }

private:
    // What a query tests for every area in the cells it looks at, apart from the rest of the area
    // (two keys a cache line): most areas are passed over on these alone. Unused: mask 0.
    struct eKey {
        xGeometry::eBox3 box;
        unsigned mask = 0;
        uint32_t visit = 0;
    };
    // The rest of an area, read for the areas whose boxes meet the query's (at m_keys' index).
    struct eArea {
        unsigned mask = 0;
        xGeometry::eGeometryType type = xGeometry::eGeometryType::Box3;  // the shape's
        bool flat = false;                                                // the shape's Flat()
        bool used = false;
        unsigned short id = 0;
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered; x1 < x0: in the big list
        std::unique_ptr<xGeometry::eBoundingObject> shape;
        eSoftLink<xEntity::eEntity> entity;
    };

    // The entities in a position cell are live while they are listed (a deletion is taken out by
    // the next Sync, before anything reads the cell).
    // Where an entity id is listed by position: its cell and place in the cell's list.
    struct ePlace {
        int64_t cell = 0;
        uint32_t slot = 0;
        bool held = false;
    };

    void Remove(unsigned short id);
    void Add(xEntity::eEntity& entity);
    // Takes a change of an entity held by one volume's box and still held so, in place: the area
    // keeps its slot (as taking it out and in again would) and leaves only the cells it left.
    // False when the entity is held otherwise; the caller then takes it out and in.
    bool MoveInPlace(xEntity::eEntity& entity);
    // Puts the area's index into the cells it covers (x1 < x0: into the big list), or takes it out.
    void Enter(int index);
    void Leave(int index);
    // Sets the cells the area's box covers (x1 < x0: the big list's, for an empty box or one over
    // too many cells).
    static void Cover(eArea& a, const xGeometry::eBox3& box);
    // Lists the entity of that id at its position, or takes it out (null).
    void Place(unsigned short id, xEntity::eEntity* entity);
    void Unplace(unsigned short id);
    static int64_t Key(int x, int y) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y); }
    static int CellOf(float v, float size = CELL);
    // Calls take(point) for the points of EntitiesAround.
    template <class F>
    void ForEachAround(const Vec3& centre, float reach, F&& take);

    xEntity::eWorld& m_world;
    std::vector<eKey> m_keys;
    // A query's areas whose boxes meet its own, with their entities once read (kept for capacity).
    // `order` is the hit's place in the answer (entity id, then area index), so the few areas are
    // put in order before they become hits instead of the wide hits after.
    struct eNear {
        uint64_t order;
        int index;
        xEntity::eEntity* entity;
    };
    std::vector<eNear> m_near;
    std::vector<eArea> m_areas;
    std::vector<int> m_free;
    // The areas of each entity, by entity id (empty: none); every move looks its entity up here.
    std::vector<std::vector<int>> m_byEntity;
    eCells m_cells;
    std::vector<int> m_big;  // areas over too many cells, tested on every query
    std::vector<xEntity::eWorld::eSpatialChange> m_changes;  // the last changes taken (kept for its capacity)
    uint32_t m_visit = 0;
    eCellTable<ePoint> m_points;
    std::vector<ePlace> m_places;  // by entity id
    int m_positionCount = 0;
};

// The current scene's storage, or null without a scene.
eStorage* MainStorage();

// The overlap search's candidates (xEntity::SetOverlapCandidates): the spawned entities of the
// current scene whose areas meet the box; false when the owner is not of the current scene.
bool OverlapCandidates(const xEntity::eEntity& owner, const xGeometry::eBox3& box, std::vector<xEntity::eEntity*>& candidates);

// The entities whose areas meet the shape (see above); empty without a scene. A pair of shapes
// the geometry library has no test for is decided by their boxes.
std::vector<xEntity::eEntity*> _IntersectMain(const xGeometry::eBoundingObject& shape, unsigned mask,
                                              const xEntity::eEntity* excluded = nullptr);

// A query area: the objects whose areas meet it, each with its entity and the area's box.
class eArea {
public:
    explicit eArea(const xGeometry::eBoundingObject& shape, unsigned mask = 128, int mode = 1)
        : m_shape(shape), m_mask(mask), m_mode(mode) {}
    // Appends the hits (entity id order) to `out`.
    void Intersect(std::vector<eStorage::eHit>& out) const;
    int Mode() const { return m_mode; }

private:
    const xGeometry::eBoundingObject& m_shape;
    unsigned m_mask;
    int m_mode;
};

// The live spawned entities of the current scene whose positions lie in the area, in id order.
std::vector<xEntity::eEntity*> EntitiesInArea(const xGeometry::eBoundingObject& area);

}  // namespace xSpatial
