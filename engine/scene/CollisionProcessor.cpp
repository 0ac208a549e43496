#include "engine/scene/CollisionProcessor.h"

#include <algorithm>
#include <vector>

#include "engine/core/ReusedVector.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"
#include "engine/entity/SpatialShapes.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Spatial.h"

namespace xEntity {

xScene::eExtender::eIR_Info eCollisionProcessor::static_info;

namespace {

// The world boxes of the entity's contact volumes, appended to `boxes`.
void ContactBoxes(const eEntity* e, std::vector<xGeometry::eBox3>& boxes) {
    if (const eVolumes* volumes = Volumes(e)) {
        for (const eVolume& v : volumes->List()) {
            if (v.Able(VA_CONTACT)) boxes.push_back(volumes->WorldBox(v));
        }
    }
}

// The first of the entity's contact volume boxes overlapping `mine`, if any.
bool FirstContact(const eEntity* e, const xGeometry::eBox3& mine, xGeometry::eBox3& touching) {
    const eVolumes* volumes = Volumes(e);
    if (!volumes) return false;
    for (const eVolume& v : volumes->List()) {
        if (!v.Able(VA_CONTACT)) continue;
        touching = volumes->WorldBox(v);
        if (touching.Overlaps(mine)) return true;
    }
    return false;
}

}  // namespace

bool eCollisionProcessor::IgnoreContact(eEntity* a, eEntity* b) {
    if (!a || !b || a == b || a->Deleted() || b->Deleted()) return true;
    return Uplink(a) == b || Uplink(b) == a;
}

void eCollisionProcessor::Quant(unsigned) {
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return;
    // The entities moved before this point: a push moves no other entity, and the list only grows
    // until the quant ends, so its first `count` entries stay as they are.
    const size_t count = scene->World().MovedThisQuant().size();
    // Kept between quanta for their capacity (a crowd pushes thousands of times a quant).
    static thread_local eReusedVector<xGeometry::eBox3> keptBoxes;
    static thread_local eReusedVector<xSpatial::eStorage::eHit> keptHits;
    std::vector<xGeometry::eBox3> boxes = keptBoxes.Take();
    std::vector<xSpatial::eStorage::eHit> hits = keptHits.Take();
    eWorld& world = scene->World();
    const int volumesId = eVolumes::StaticFastId();
    // Asks ahead for what the next entities' turns read first, a step of the chain per distance
    // (the entity, then its extender table, then its volumes and their list), so that the reads
    // of a crowd spread over the heap overlap instead of waiting one after the other.
    const auto ahead = [&](size_t i, int step) {
        if (i >= count) return;
        const eEntity* next = world.Find(eEntityObjectId(world.MovedThisQuant()[i]));
        if (!next) return;
        if (step == 0) {
            __builtin_prefetch(&next->Extenders());
            return;
        }
        const xEntity::eExtender* extender = next->ExtenderAt(volumesId);
        if (!extender) return;
        if (step == 1) {
            __builtin_prefetch(extender);
            return;
        }
        if (const eVolumes* volumes = Volumes(next)) __builtin_prefetch(volumes->List().data());
    };
    for (size_t i = 0; i < count; ++i) {
        ahead(i + 6, 0);
        ahead(i + 4, 1);
        ahead(i + 2, 2);
        eEntity* e = world.Find(eEntityObjectId(world.MovedThisQuant()[i]));
        if (!e || e->Deleted() || !e->Spawned()) continue;
        // The boxes where the entity stood when its turn came, even after a push.
        boxes.clear();
        ContactBoxes(e, boxes);
        for (const xGeometry::eBox3& mine : boxes) {
            const xGeometry::eBoundingBox3 query(mine);
            hits.clear();
            scene->Spatial().Query(query, SPATIAL_VOLUME, e, hits);
            for (const auto& hit : hits) {
                eEntity* other = hit.entity;
                xGeometry::eBox3 b;
                if (!FirstContact(other, mine, b) || IgnoreContact(e, other)) continue;
                // Out along the axis of the smaller overlap, away from the other's centre.
                const float ox = std::min(mine.max.x - b.min.x, b.max.x - mine.min.x);
                const float oy = std::min(mine.max.y - b.min.y, b.max.y - mine.min.y);
                Vec3 push;
                if (ox <= oy) {
                    push.x = mine.Centre().x >= b.Centre().x ? ox : -ox;
                } else {
                    push.y = mine.Centre().y >= b.Centre().y ? oy : -oy;
                }
                const Vec3 position = e->Position() + push;
                e->SetPlacement(&position, nullptr);
                ++m_separations;
                break;
            }
        }
    }
    keptBoxes.Give(std::move(boxes));
    keptHits.Give(std::move(hits));
}

}  // namespace xEntity
