#include "engine/scene/CollisionProcessor.h"

#include <algorithm>
#include <vector>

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

std::vector<xGeometry::eBox3> ContactBoxes(const eEntity* e) {
    std::vector<xGeometry::eBox3> boxes;
    if (const eVolumes* volumes = Volumes(e)) {
        for (const eVolume& v : volumes->List()) {
            if (v.Able(VA_CONTACT)) boxes.push_back(volumes->WorldBox(v));
        }
    }
    return boxes;
}

}  // namespace

bool eCollisionProcessor::IgnoreContact(eEntity* a, eEntity* b) {
    if (!a || !b || a == b || a->Deleted() || b->Deleted()) return true;
    return Uplink(a) == b || Uplink(b) == a;
}

void eCollisionProcessor::Quant(unsigned) {
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return;
    const std::vector<eSoftLink<eEntity>> moved = scene->World().MovedThisQuant();
    for (const auto& link : moved) {
        eEntity* e = link.Get();
        if (!e || e->Deleted() || !e->Spawned()) continue;
        for (const xGeometry::eBox3& mine : ContactBoxes(e)) {
            const xGeometry::eBoundingBox3 query(mine);
            for (const auto& hit : scene->Spatial().Query(query, SPATIAL_VOLUME, e)) {
                eEntity* other = hit.entity;
                const std::vector<xGeometry::eBox3> theirs = ContactBoxes(other);
                const auto touching = std::find_if(theirs.begin(), theirs.end(),
                                                   [&](const xGeometry::eBox3& b) { return b.Overlaps(mine); });
                if (touching == theirs.end() || IgnoreContact(e, other)) continue;
                // Out along the axis of the smaller overlap, away from the other's centre.
                const xGeometry::eBox3& b = *touching;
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
}

}  // namespace xEntity
