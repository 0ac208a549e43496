#include "engine/scene/Spatial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ReusedVector.h"
#include "engine/entity/Entity.h"
#include "engine/entity/SpatialShapes.h"
#include "engine/entity/World.h"
#include "engine/geometry/Intersecting.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"

namespace xSpatial {

namespace {
// An area over more cells than this goes to the list every query tests.
constexpr int64_t MAX_CELLS = 1024;
}  // namespace

int eStorage::CellOf(float v, float size) {
    const float c = std::floor(v / size);
    // A coordinate that is no number (placed by a fault) lands in cell 0: no query meets it there.
    if (std::isnan(c)) return 0;
    return static_cast<int>(std::clamp(c, -1.0e9f, 1.0e9f));
}

void eStorage::Leave(int index) {
    const eArea& a = m_areas[static_cast<size_t>(index)];
    if (a.x1 < a.x0) {
        m_big.erase(std::remove(m_big.begin(), m_big.end(), index), m_big.end());
        return;
    }
    for (int x = a.x0; x <= a.x1; ++x) {
        for (int y = a.y0; y <= a.y1; ++y) {
            m_cells.Remove(Key(x, y), index);
        }
    }
}

void eStorage::Enter(int index) {
    const eArea& a = m_areas[static_cast<size_t>(index)];
    if (a.x1 < a.x0) {
        m_big.push_back(index);
        return;
    }
    for (int x = a.x0; x <= a.x1; ++x) {
        for (int y = a.y0; y <= a.y1; ++y) m_cells.Add(Key(x, y), index);
    }
}

void eStorage::Cover(eArea& a, const xGeometry::eBox3& box) {
    a.x0 = CellOf(box.min.x);
    a.y0 = CellOf(box.min.y);
    a.x1 = CellOf(box.max.x);
    a.y1 = CellOf(box.max.y);
    const int64_t cells = (static_cast<int64_t>(a.x1) - a.x0 + 1) * (static_cast<int64_t>(a.y1) - a.y0 + 1);
    if (box.Empty() || cells > MAX_CELLS) a.x1 = a.x0 - 1;
}

void eStorage::Remove(unsigned short id) {
    if (id >= m_byEntity.size()) return;
    std::vector<int>& mine = m_byEntity[id];
    for (int index : mine) {
        Leave(index);
        m_areas[static_cast<size_t>(index)] = eArea();
        m_keys[static_cast<size_t>(index)] = eKey();
        m_free.push_back(index);
    }
    mine.clear();
}

void eStorage::Add(xEntity::eEntity& entity) {
    std::vector<xEntity::eSpatialShape> shapes = xEntity::SpatialShapes(entity);
    if (shapes.empty()) return;
    const unsigned short id = entity.Id().Value();
    if (id >= m_byEntity.size()) m_byEntity.resize(static_cast<size_t>(id) + 1);
    std::vector<int>& mine = m_byEntity[id];
    for (auto& s : shapes) {
        int index;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else {
            index = static_cast<int>(m_areas.size());
            m_areas.emplace_back();
            m_keys.emplace_back();
        }
        eArea& a = m_areas[static_cast<size_t>(index)];
        eKey& key = m_keys[static_cast<size_t>(index)];
        key.box = s.shape->Box();
        key.mask = s.mask;
        key.visit = 0;
        a.type = s.shape->Type();
        a.flat = s.shape->Flat();
        a.shape = std::move(s.shape);
        a.mask = s.mask;
        a.id = entity.Id().Value();
        a.entity.Set(&entity);
        a.used = true;
        Cover(a, key.box);
        Enter(index);
        mine.push_back(index);
    }
}

bool eStorage::MoveInPlace(xEntity::eEntity& entity) {
    const unsigned short id = entity.Id().Value();
    if (id >= m_byEntity.size() || m_byEntity[id].size() != 1) return false;
    const int index = m_byEntity[id].front();
    eArea& a = m_areas[static_cast<size_t>(index)];
    if (a.mask != xEntity::SPATIAL_VOLUME || a.type != xGeometry::eGeometryType::Box3 || a.entity.Get() != &entity)
        return false;
    xGeometry::eBox3 box;
    if (!xEntity::SingleVolumeBox(entity, box)) return false;
    static_cast<xGeometry::eBoundingBox3&>(*a.shape).Shape() = box;
    const int oldX0 = a.x0, oldY0 = a.y0, oldX1 = a.x1, oldY1 = a.y1;
    eKey& key = m_keys[static_cast<size_t>(index)];
    key.box = a.shape->Box();
    key.visit = 0;
    Cover(a, key.box);
    if (a.x0 == oldX0 && a.y0 == oldY0 && a.x1 == oldX1 && a.y1 == oldY1) return true;
    // Out of the cells it covered, into those it covers now.
    const int newX0 = a.x0, newY0 = a.y0, newX1 = a.x1, newY1 = a.y1;
    a.x0 = oldX0, a.y0 = oldY0, a.x1 = oldX1, a.y1 = oldY1;
    Leave(index);
    a.x0 = newX0, a.y0 = newY0, a.x1 = newX1, a.y1 = newY1;
    Enter(index);
    return true;
}

void eStorage::Unplace(unsigned short id) {
    if (id >= m_places.size() || !m_places[id].held) return;
    ePlace& place = m_places[id];
    if (std::vector<ePoint>* list = m_points.Find(place.cell)) {
        // The last entry takes the freed slot: the order within a cell is no promise.
        const ePoint last = list->back();
        (*list)[place.slot] = last;
        m_places[last.id].slot = place.slot;
        list->pop_back();
    }
    place = ePlace();
    --m_positionCount;
}

void eStorage::Place(unsigned short id, xEntity::eEntity* entity) {
    if (!entity) {
        Unplace(id);
        return;
    }
    const Vec3& at = entity->Position();
    const int64_t key = Key(CellOf(at.x, POINT_CELL), CellOf(at.y, POINT_CELL));
    if (id >= m_places.size()) m_places.resize(static_cast<size_t>(id) + 1);
    ePlace& place = m_places[id];
    if (place.held && place.cell == key) {
        m_points.Make(key)[place.slot] = {entity, at, id};
        return;
    }
    Unplace(id);
    std::vector<ePoint>& list = m_points.Make(key);
    m_places[id] = ePlace{key, static_cast<uint32_t>(list.size()), true};
    list.push_back({entity, at, id});
    ++m_positionCount;
}

void eStorage::Sync() {
    if (!m_world.HasSpatialChanges()) return;
    m_world.TakeSpatialChanges(m_changes);
    for (auto& change : m_changes) {
        xEntity::eEntity* e = change.entity;
        const bool present = e && !e->Deleted() && e->Spawned() && e->World() == &m_world;
        if (!present || !MoveInPlace(*e)) {
            Remove(change.id);
            if (present) Add(*e);
        }
        Place(change.id, present ? e : nullptr);
    }
    m_changes.clear();
}

template <class F>
void eStorage::ForEachAround(const Vec3& centre, float reach, F&& take) {
    Sync();
    if (!(reach >= 0.0f) || m_positionCount == 0) return;
    const int x0 = CellOf(centre.x - reach, POINT_CELL), y0 = CellOf(centre.y - reach, POINT_CELL);
    const int x1 = CellOf(centre.x + reach, POINT_CELL), y1 = CellOf(centre.y + reach, POINT_CELL);
    const auto walk = [&](const std::vector<ePoint>& list) {
        for (const ePoint& point : list)
            if (std::fabs(point.at.x - centre.x) <= reach && std::fabs(point.at.y - centre.y) <= reach) take(point);
    };
    // A reach over more cells than were made walks the made ones (an endless reach among them).
    if ((static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1) > static_cast<int64_t>(m_points.Size())) {
        for (const std::vector<ePoint>& list : m_points.Lists()) walk(list);
        return;
    }
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (const std::vector<ePoint>* list = m_points.Find(Key(x, y))) walk(*list);
        }
    }
}

void eStorage::EntitiesAround(const Vec3& centre, float reach, std::vector<xEntity::eEntity*>& out) {
    ForEachAround(centre, reach, [&](const ePoint& point) { out.push_back(point.entity); });
}

void eStorage::EntitiesAround(const Vec3& centre, float reach, std::vector<ePoint>& out) {
    ForEachAround(centre, reach, [&](const ePoint& point) { out.push_back(point); });
}

std::vector<eStorage::eHit> eStorage::Query(const xGeometry::eBoundingObject& shape, unsigned mask,
                                            const xEntity::eEntity* excluded) {
    std::vector<eHit> hits;
    Query(shape, mask, excluded, hits);
    return hits;
}

void eStorage::Query(const xGeometry::eBoundingObject& shape, unsigned mask, const xEntity::eEntity* excluded,
                     std::vector<eHit>& out) {
    Sync();
    const xGeometry::eBox3 box = shape.Box();
    if (box.Empty()) return;
    ++m_visit;
    const xEntity::eEntity* terrain = nullptr;
    if (const auto* land = xScene::xLand::eLand::Get()) terrain = land->TerrainEntity();
    const xGeometry::eGeometryType type = shape.Type();
    const bool flat = shape.Flat();
    // Three passes, so that the memory reads of one pass (keys, then areas, then entities) go out
    // together instead of one after the other: a crowd's queries wait on these more than they
    // compute. The hits are put in order before the last pass, so the passes' order does not show.
    m_near.clear();
    const auto gather = [&](int index) {
        eKey& key = m_keys[static_cast<size_t>(index)];
        if (key.visit == m_visit) return;
        key.visit = m_visit;
        if ((key.mask & mask) == 0) return;
        // 2-D shapes meet by their outlines on the ground, whatever the heights. The boxes first:
        // they are at hand, the rest of the area and the entity are not.
        const xGeometry::eBox3& b = key.box;
        if (!(box.min.x <= b.max.x && b.min.x <= box.max.x && box.min.y <= b.max.y && b.min.y <= box.max.y)) return;
        __builtin_prefetch(&m_areas[static_cast<size_t>(index)]);
        m_near.push_back({0, index, nullptr});
    };
    const int x0 = CellOf(box.min.x), y0 = CellOf(box.min.y), x1 = CellOf(box.max.x), y1 = CellOf(box.max.y);
    if ((static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1) > static_cast<int64_t>(m_cells.Size())) {
        m_cells.ForEachAll([&](int index) {
            const eArea& a = m_areas[static_cast<size_t>(index)];
            if (a.x1 >= a.x0 && a.x1 >= x0 && a.x0 <= x1 && a.y1 >= y0 && a.y0 <= y1) gather(index);
        });
    } else {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) m_cells.ForEach(Key(x, y), gather);
        }
    }
    for (int index : m_big) gather(index);
    size_t kept = 0;
    for (const eNear& near : m_near) {
        const eArea& a = m_areas[static_cast<size_t>(near.index)];
        const xGeometry::eBox3& b = m_keys[static_cast<size_t>(near.index)].box;
        if (!(flat || a.flat) && !(box.min.z <= b.max.z && b.min.z <= box.max.z)) continue;
        xEntity::eEntity* e = a.entity.Get();
        if (!e || e == excluded || e == terrain) continue;
        __builtin_prefetch(e);
        __builtin_prefetch(reinterpret_cast<const char*>(e) + 64);
        // The shape test below reads the shape, but a box's is the key's (see there).
        if (a.type != xGeometry::eGeometryType::Box3) __builtin_prefetch(a.shape.get());
        m_near[kept++] = {static_cast<uint64_t>(a.id) << 32 | static_cast<uint32_t>(near.index), near.index, e};
    }
    m_near.resize(kept);
    // Hits by entity id, then by area index (each index is met once, so the order is total).
    std::sort(m_near.begin(), m_near.end(), [](const eNear& a, const eNear& b) { return a.order < b.order; });
    for (const eNear& near : m_near) {
        if (near.entity->Deleted()) continue;
        const eArea& a = m_areas[static_cast<size_t>(near.index)];
        const xGeometry::eBox3& keyBox = m_keys[static_cast<size_t>(near.index)].box;
        bool meets = true;
        if (!xGeometry::IsRegistered(type, a.type)) {
            meets = true;
        } else if (a.type == xGeometry::eGeometryType::Box3) {
            // A box area's shape is its key's box, bit for bit (both are set together): the test
            // of a copy at hand gives the same answer without reading the shape, one more cache
            // line a neighbour in a crowd.
            meets = xGeometry::Intersecting(shape, xGeometry::eBoundingBox3(keyBox));
        } else {
            meets = xGeometry::Intersecting(shape, *a.shape);
        }
        if (meets) out.push_back({near.entity, a.shape.get(), keyBox, a.mask, near.index, a.id});
    }
}

eStorage* MainStorage() {
    xScene::eScene* scene = xScene::eScene::the;
    return scene ? &scene->Spatial() : nullptr;
}

namespace {

// Appends each entity of the hits once (the hits come by entity).
void AppendEntities(const std::vector<eStorage::eHit>& hits, std::vector<xEntity::eEntity*>& entities) {
    const xEntity::eEntity* last = nullptr;
    for (const eStorage::eHit& hit : hits) {
        if (hit.entity != last) entities.push_back(hit.entity);
        last = hit.entity;
    }
}

// Queries through one kept vector of hits (overlap searches run on every move).
void QueryEntities(eStorage& storage, const xGeometry::eBoundingObject& shape, unsigned mask,
                   const xEntity::eEntity* excluded, std::vector<xEntity::eEntity*>& entities) {
    static thread_local eReusedVector<eStorage::eHit> kept;
    std::vector<eStorage::eHit> hits = kept.Take();
    storage.Query(shape, mask, excluded, hits);
    AppendEntities(hits, entities);
    kept.Give(std::move(hits));
}

}  // namespace

std::vector<xEntity::eEntity*> _IntersectMain(const xGeometry::eBoundingObject& shape, unsigned mask,
                                              const xEntity::eEntity* excluded) {
    std::vector<xEntity::eEntity*> entities;
    if (eStorage* storage = MainStorage()) QueryEntities(*storage, shape, mask, excluded, entities);
    return entities;
}

bool OverlapCandidates(const xEntity::eEntity& owner, const xGeometry::eBox3& box, std::vector<xEntity::eEntity*>& candidates) {
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene || owner.World() != &scene->World()) return false;
    // A margin keeps boxes that only touch among the candidates whatever the storage's rounding.
    const xGeometry::eBoundingBox3 shape(box.Grown(Vec3{0.01f, 0.01f, 0.01f}));
    candidates.clear();
    QueryEntities(scene->Spatial(), shape, 1, &owner, candidates);
    return true;
}

void eArea::Intersect(std::vector<eStorage::eHit>& out) const {
    if (eStorage* storage = MainStorage()) storage->Query(m_shape, m_mask, nullptr, out);
}

std::vector<xEntity::eEntity*> EntitiesInArea(const xGeometry::eBoundingObject& area) {
    std::vector<xEntity::eEntity*> found;
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return found;
    for (xEntity::eEntity* e : scene->Entities()) {
        if (e && !e->Deleted() && e->Spawned() && area.Contains(e->Position())) found.push_back(e);
    }
    std::sort(found.begin(), found.end(), [](const xEntity::eEntity* a, const xEntity::eEntity* b) {
        return a->Id().Value() < b->Id().Value();
    });
    return found;
}

}  // namespace xSpatial
