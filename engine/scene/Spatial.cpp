#include "engine/scene/Spatial.h"

#include <algorithm>
#include <cmath>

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

void eStorage::Remove(unsigned short id) {
    auto it = m_byEntity.find(id);
    if (it == m_byEntity.end()) return;
    for (int index : it->second) {
        eArea& a = m_areas[static_cast<size_t>(index)];
        if (a.x1 < a.x0) {
            m_big.erase(std::remove(m_big.begin(), m_big.end(), index), m_big.end());
        } else {
            for (int x = a.x0; x <= a.x1; ++x) {
                for (int y = a.y0; y <= a.y1; ++y) {
                    auto cell = m_cells.find(Key(x, y));
                    if (cell == m_cells.end()) continue;
                    auto& list = cell->second;
                    list.erase(std::remove(list.begin(), list.end(), index), list.end());
                    if (list.empty()) m_cells.erase(cell);
                }
            }
        }
        a = eArea();
        m_free.push_back(index);
    }
    m_byEntity.erase(it);
}

void eStorage::Add(xEntity::eEntity& entity) {
    std::vector<xEntity::eSpatialShape> shapes = xEntity::SpatialShapes(entity);
    if (shapes.empty()) return;
    std::vector<int>& mine = m_byEntity[entity.Id().Value()];
    for (auto& s : shapes) {
        int index;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else {
            index = static_cast<int>(m_areas.size());
            m_areas.emplace_back();
        }
        eArea& a = m_areas[static_cast<size_t>(index)];
        a.box = s.shape->Box();
        a.shape = std::move(s.shape);
        a.mask = s.mask;
        a.id = entity.Id().Value();
        a.entity.Set(&entity);
        a.used = true;
        a.visit = 0;
        a.x0 = CellOf(a.box.min.x);
        a.y0 = CellOf(a.box.min.y);
        a.x1 = CellOf(a.box.max.x);
        a.y1 = CellOf(a.box.max.y);
        const int64_t cells = (static_cast<int64_t>(a.x1) - a.x0 + 1) * (static_cast<int64_t>(a.y1) - a.y0 + 1);
        if (a.box.Empty() || cells > MAX_CELLS) {
            a.x1 = a.x0 - 1;
            m_big.push_back(index);
        } else {
            for (int x = a.x0; x <= a.x1; ++x) {
                for (int y = a.y0; y <= a.y1; ++y) m_cells[Key(x, y)].push_back(index);
            }
        }
        mine.push_back(index);
    }
}

void eStorage::Unplace(unsigned short id) {
    if (id >= m_places.size() || !m_places[id].held) return;
    ePlace& place = m_places[id];
    auto cell = m_points.find(place.cell);
    if (cell != m_points.end()) {
        // The last entry takes the freed slot: the order within a cell is no promise.
        std::vector<ePoint>& list = cell->second;
        const ePoint last = list.back();
        list[place.slot] = last;
        m_places[last.id].slot = place.slot;
        list.pop_back();
        if (list.empty()) m_points.erase(cell);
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
        m_points[key][place.slot] = {entity, at.x, at.y, id};
        return;
    }
    Unplace(id);
    std::vector<ePoint>& list = m_points[key];
    m_places[id] = ePlace{key, static_cast<uint32_t>(list.size()), true};
    list.push_back({entity, at.x, at.y, id});
    ++m_positionCount;
}

void eStorage::Sync() {
    for (auto& change : m_world.TakeSpatialChanges()) {
        Remove(change.id);
        xEntity::eEntity* e = change.entity.Get();
        const bool present = e && !e->Deleted() && e->Spawned() && e->World() == &m_world;
        if (present) Add(*e);
        Place(change.id, present ? e : nullptr);
    }
}

void eStorage::EntitiesAround(const Vec3& centre, float reach, std::vector<xEntity::eEntity*>& out) {
    Sync();
    if (!(reach >= 0.0f) || m_points.empty()) return;
    const int x0 = CellOf(centre.x - reach, POINT_CELL), y0 = CellOf(centre.y - reach, POINT_CELL);
    const int x1 = CellOf(centre.x + reach, POINT_CELL), y1 = CellOf(centre.y + reach, POINT_CELL);
    const auto take = [&](const std::vector<ePoint>& list) {
        for (const ePoint& point : list)
            if (std::fabs(point.x - centre.x) <= reach && std::fabs(point.y - centre.y) <= reach) out.push_back(point.entity);
    };
    // A reach over more cells than are held walks the held ones (an endless reach among them).
    if ((static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1) > static_cast<int64_t>(m_points.size())) {
        for (const auto& [key, list] : m_points) take(list);
        return;
    }
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            auto cell = m_points.find(Key(x, y));
            if (cell != m_points.end()) take(cell->second);
        }
    }
}

std::vector<eStorage::eHit> eStorage::Query(const xGeometry::eBoundingObject& shape, unsigned mask,
                                            const xEntity::eEntity* excluded) {
    Sync();
    std::vector<eHit> hits;
    const xGeometry::eBox3 box = shape.Box();
    if (box.Empty()) return hits;
    ++m_visit;
    const xEntity::eEntity* terrain = nullptr;
    if (const auto* land = xScene::xLand::eLand::Get()) terrain = land->TerrainEntity();
    const bool flat = shape.Flat();
    const auto test = [&](int index) {
        eArea& a = m_areas[static_cast<size_t>(index)];
        if (!a.used || a.visit == m_visit) return;
        a.visit = m_visit;
        if ((a.mask & mask) == 0) return;
        xEntity::eEntity* e = a.entity.Get();
        if (!e || e->Deleted() || e == excluded || e == terrain) return;
        // 2-D shapes meet by their outlines on the ground, whatever the heights.
        if (!(flat || a.shape->Flat() ? box.Overlaps2(a.box) : box.Overlaps(a.box))) return;
        const bool meets = xGeometry::IsRegistered(shape.Type(), a.shape->Type()) ? xGeometry::Intersecting(shape, *a.shape)
                                                                                  : true;
        if (meets) hits.push_back({e, a.shape.get(), a.box, a.mask, index});
    };
    const int x0 = CellOf(box.min.x), y0 = CellOf(box.min.y), x1 = CellOf(box.max.x), y1 = CellOf(box.max.y);
    if ((static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1) > static_cast<int64_t>(m_cells.size())) {
        for (const auto& [key, list] : m_cells) {
            for (int index : list) {
                const eArea& a = m_areas[static_cast<size_t>(index)];
                if (a.x1 >= a.x0 && a.x1 >= x0 && a.x0 <= x1 && a.y1 >= y0 && a.y0 <= y1) test(index);
            }
        }
    } else {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                auto cell = m_cells.find(Key(x, y));
                if (cell == m_cells.end()) continue;
                for (int index : cell->second) test(index);
            }
        }
    }
    for (int index : m_big) test(index);
    std::sort(hits.begin(), hits.end(), [](const eHit& a, const eHit& b) {
        const auto ia = a.entity->Id().Value();
        const auto ib = b.entity->Id().Value();
        return ia != ib ? ia < ib : a.slot < b.slot;
    });
    return hits;
}

eStorage* MainStorage() {
    xScene::eScene* scene = xScene::eScene::the;
    return scene ? &scene->Spatial() : nullptr;
}

std::vector<xEntity::eEntity*> _IntersectMain(const xGeometry::eBoundingObject& shape, unsigned mask,
                                              const xEntity::eEntity* excluded) {
    std::vector<xEntity::eEntity*> entities;
    eStorage* storage = MainStorage();
    if (!storage) return entities;
    for (const eStorage::eHit& hit : storage->Query(shape, mask, excluded)) {
        if (entities.empty() || entities.back() != hit.entity) entities.push_back(hit.entity);
    }
    return entities;
}

bool OverlapCandidates(const xEntity::eEntity& owner, const xGeometry::eBox3& box, std::vector<xEntity::eEntity*>& candidates) {
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene || owner.World() != &scene->World()) return false;
    // A margin keeps boxes that only touch among the candidates whatever the storage's rounding.
    const xGeometry::eBoundingBox3 shape(box.Grown(Vec3{0.01f, 0.01f, 0.01f}));
    candidates = _IntersectMain(shape, 1, &owner);
    return true;
}

void eArea::Intersect(std::vector<eStorage::eHit>& out) const {
    eStorage* storage = MainStorage();
    if (!storage) return;
    std::vector<eStorage::eHit> hits = storage->Query(m_shape, m_mask, nullptr);
    out.insert(out.end(), hits.begin(), hits.end());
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
