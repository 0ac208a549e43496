#pragma once
// What the spatial storage holds of an entity: one area per volume (the world box around it, mask
// 1) and one per enabled obstacle zone while obstacles are on (its world area, masks 1 and 128).
// An entity with neither is not in the storage.
#include <memory>
#include <vector>

#include "engine/geometry/BoundingObject.h"

namespace xEntity {

class eEntity;

constexpr unsigned SPATIAL_VOLUME = 1;
constexpr unsigned SPATIAL_OBSTACLE = 128;

struct eSpatialShape {
    std::unique_ptr<xGeometry::eBoundingObject> shape;
    unsigned mask = 0;
};

std::vector<eSpatialShape> SpatialShapes(const eEntity& entity);
// Whether SpatialShapes(entity) is a single volume's box (mask SPATIAL_VOLUME, no obstacle zone),
// as for most walkers; then `box` is that box. Nothing is allocated: a moving crowd asks it often.
bool SingleVolumeBox(const eEntity& entity, xGeometry::eBox3& box);

}  // namespace xEntity
