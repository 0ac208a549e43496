/*
 * Collects an entity's volume boxes and active obstacle areas for spatial storage, with an
 * allocation-free shortcut for an entity that has one volume and no active obstacle.
 */
#include "engine/entity/SpatialShapes.h"

#include "engine/entity/Entity.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/Zones.h"

namespace xEntity {

namespace {

bool HasObstacleZone(const eEntity& entity) {
    const eZones* zones = Zones(&entity);
    if (!zones || !zones->ObstaclesEnabled()) return false;
    for (const eZone* zone : zones->Zones()) {
        if (zone && zone->Obstacle() && zone->Enabled()) return true;
    }
    return false;
}

}  // namespace

bool SingleVolumeBox(const eEntity& entity, xGeometry::eBox3& box) {
    const eVolumes* volumes = Volumes(&entity);
    // Two volumes, or one volume plus an active obstacle zone, answer false and leave box
    // unwritten.
    if (!volumes || volumes->List().size() != 1 || HasObstacleZone(entity)) return false;
    box = volumes->WorldBox(volumes->List().front());
    return true;
}

std::vector<eSpatialShape> SpatialShapes(const eEntity& entity) {
    std::vector<eSpatialShape> shapes;
    if (const eVolumes* volumes = Volumes(&entity)) {
        for (const eVolume& v : volumes->List())
            shapes.push_back({std::make_unique<xGeometry::eBoundingBox3>(volumes->WorldBox(v)), SPATIAL_VOLUME});
    }
    if (const eZones* zones = Zones(&entity); zones && zones->ObstaclesEnabled()) {
        for (const eZone* zone : zones->Zones()) {
            // The same conditions as in HasObstacleZone: if only one of the two changed,
            // SingleVolumeBox could report a lone box for an entity that has more shapes here.
            if (zone && zone->Obstacle() && zone->Enabled())
                shapes.push_back({zone->WorldArea().Clone(), SPATIAL_VOLUME | SPATIAL_OBSTACLE});
        }
    }
    return shapes;
}

}  // namespace xEntity
