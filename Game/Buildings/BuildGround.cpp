/*
 * Levels the land under a dummy entity when it spawns and brings what depends on the ground into
 * line. ShapeGround drives the work in a fixed order: it notes the entities standing off the
 * ground, lets ShapeMesh move the mesh and write the height map, announces the change, places
 * nearby entities again and finally thins the grass. Store writes a copy of the build area, which
 * LoadIt reads and drops.
 */
#include "Game/Buildings/BuildGround.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Game/Buildings/BuildArea.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/CallDDAFunction.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/AreaIO.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/Distance.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/pather/Pather.h"
#include "engine/scene/Grass.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

using xScene::xLand::eHeightmap;

// Triangles whose area is within this of the three areas around a node hold the node.
constexpr float GROUND_IN_TRIANGLE_TOLERANCE = 0.001f;
// Compared with the squared length of the cross product, to catch triangles too thin to normalize.
constexpr float GROUND_FLAT_NORMAL = 1e-10f;
// An entity this close to the ground under it stands on it.
constexpr float GROUND_TOLERANCE = 0.01f;

// Heron's formula on the ground plane.
float GroundTriangleArea(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Sides of 3, 4 and 5 give s = 6 and a square of 6 * 3 * 2 * 1 = 36, so an area of 6.
    const float ab = (b - a).Length();
    const float bc = (c - b).Length();
    const float ca = (a - c).Length();
    const float s = (ab + bc + ca) * 0.5f;
    const float square = s * (s - ab) * (s - bc) * (s - ca);
    // For points nearly in line, rounding can push the product below zero, and its root would be
    // NaN.
    return square > 0.0f ? std::sqrt(square) : 0.0f;
}

// Heights outside the map's signed 16-bit range go one step inside it.
float GroundHeightInRange(float height) {
    // The limits are tested in map units: anything above 32767 becomes 32766, anything below
    // -32768 becomes -32767.
    const float units = height / eHeightmap::HEIGHT_UNIT;
    if (units > static_cast<float>(std::numeric_limits<int16_t>::max()))
        return static_cast<float>(std::numeric_limits<int16_t>::max() - 1) * eHeightmap::HEIGHT_UNIT;
    if (units < static_cast<float>(std::numeric_limits<int16_t>::min()))
        return static_cast<float>(std::numeric_limits<int16_t>::min() + 1) * eHeightmap::HEIGHT_UNIT;
    return height;
}

// The height-map nodes inside the triangle take the height of its plane above them (points in
// world coordinates).
void WriteGroundTriangle(eHeightmap& map, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    // A triangle with almost no area has no usable normal and is treated as level at the height of
    // p1.
    Vec3 normal = (p3 - p1).Cross(p2 - p1);
    if (normal.SqrLength() <= GROUND_FLAT_NORMAL)
        normal = Vec3::K;
    else
        normal.Normalize();
    const xGeometry::ePlane plane = xGeometry::ePlane::Through(p1, normal);
    const float highest = std::max({p1.z, p2.z, p3.z});
    const Vec2 a = p1.XY();
    const Vec2 b = p2.XY();
    const Vec2 c = p3.XY();
    const float area = GroundTriangleArea(a, b, c);
    const eHeightmap::eNode lo = map.PlainToNode(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}));
    const eHeightmap::eNode hi = map.PlainToNode(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}));
    for (int j = lo.y; j <= hi.y; ++j) {
        for (int i = lo.x; i <= hi.x; ++i) {
            if (!map.Inside(i, j)) continue;
            const Vec2 node = map.NodeToPlain(i, j);
            // The three areas around a node add up to the triangle's own only when the node is
            // inside. For corners (0,0), (4,0), (0,4) with area 8, node (1,1) gives 4 + 2 + 2 = 8,
            // while node (4,4) gives 24 and is skipped.
            const float around = GroundTriangleArea(node, b, c) + GroundTriangleArea(a, node, c) + GroundTriangleArea(a, b, node);
            if (std::fabs(around - area) > GROUND_IN_TRIANGLE_TOLERANCE) continue;
            // The line starts at height zero and runs straight up, so its distance to the plane is
            // the height at the node.
            float height = xGeometry::Distance(xGeometry::eLine{Vec3(node, 0.0f), Vec3::K}, plane);
            // An upright triangle's plane runs alongside the line and gives no height, so the
            // highest corner is used.
            if (height >= xGeometry::NO_DISTANCE) height = highest;
            map.SetNodeAltitude(i, j, GroundHeightInRange(height));
        }
    }
}

}  // namespace

// Name and default are repeated in RegisterTunables; change them in both places.
float BuildGround::GrassRemoveAreaScale() { return xSet::RegisterFloat("zqGrassRemoveAreaScale", 0.5f); }
float BuildGround::GrassRemoveProb() { return xSet::RegisterFloat("zqGrassRemoveProb", 30.0f); }

void BuildGround::RegisterTunables() {
    RefuseChangesInMultiplayer(xSet::RegisterFloat("zqGrassRemoveAreaScale", 0.5f));
    RefuseChangesInMultiplayer(xSet::RegisterFloat("zqGrassRemoveProb", 30.0f));
}

void BuildGround::ShapeMesh(xScene::xLand::eLand& land, const xGeometry::eObb2& area, float z) {
    xScene::xLand::eLandMesh& mesh = land.Mesh();
    // From here to Unlock at the end there must be no early return, or the mesh stays locked.
    if (mesh.VertexCount() == 0 || !mesh.Lock()) return;
    eHeightmap& map = land.Heightmap();
    const std::vector<int>& indices = mesh.Indices();
    // A shared vertex turns up once for each of its triangles. Blending it twice would pull it too
    // far: with z = 10, old height 0 and m = 0.5 it should rest at 5, but a second pass would give
    // 7.5.
    std::vector<bool> moved(static_cast<std::size_t>(mesh.VertexCount()), false);
    const float ax = area.axis.x;
    const float ay = area.axis.y;
    // Extents of 10 by 4 give a margin 5 wide; 4 by 4 gives 3, the least allowed.
    const float blendWidth = std::max(std::max(area.extent.x, area.extent.y) * 0.5f, MIN_BLEND_WIDTH);
    // The triangle ending at index i, in world coordinates (the mesh's y runs the other way).
    const auto writeTriangle = [&](std::size_t i) {
        // y is negated here, as it is in dy below, so both work in the same world frame.
        Vec3 p[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3& v = mesh.Vertex(indices[i - 2 + static_cast<std::size_t>(k)]);
            p[k] = Vec3(v.x, -v.y, v.z);
        }
        WriteGroundTriangle(map, p[0], p[1], p[2]);
    };
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        if (index < 0 || index >= mesh.VertexCount()) continue;
        const Vec3 v = mesh.Vertex(index);
        const float dx = v.x - area.center.x;
        const float dy = -v.y - area.center.y;
        // Distances past the sides of the box, along its axis and across it; negative means
        // within. With an extent of 10, a point 12 along the axis gives a = 2.
        const float a = std::fabs(dx * ax + dy * ay) - area.extent.x;
        const float b = std::fabs(dx * ay - dy * ax) - area.extent.y;
        // A triangle is written at its third index, once its corners have had their turn to move.
        // The place of that third corner alone decides whether it is written.
        const bool last = i % 3 == 2;
        std::vector<bool>::reference first = moved[static_cast<std::size_t>(index)];
        if (a < 0.0f && b < 0.0f) {
            if (!first) {
                mesh.SetVertexZ(index, z);
                first = true;
            }
            if (last) writeTriangle(i);
            continue;
        }
        const float m = std::max(a, b) / blendWidth;
        if (m < 1.0f && !first) {
            // With z = 10, an old height of 2 and m = 0.25 the vertex goes to 7.5 + 0.5 = 8, so
            // the ground slopes without a step at the box.
            mesh.SetVertexZ(index, (1.0f - m) * z + m * v.z);
            first = true;
        }
        // The limit lies above 1 because a triangle whose last corner is just past the margin may
        // still have corners that moved.
        if (m < BLEND_LIMIT && last) writeTriangle(i);
    }
    mesh.Unlock();
}

void BuildGround::ShapeGround() {
    xEntity::eEntity* dummy = Owner();
    if (!dummy) return;
    const std::optional<xGeometry::eObb2> area = FindBuildAreaZone(dummy);
    if (area) {
        if (xScene::xLand::eLand* land = xScene::xLand::eLand::Get()) {
            // A squared distance: extents of 10 by 5 give 125 * 2.25 + 150 = 431.25, a radius of
            // about 20.8.
            const float reach = area->extent.SqrLength() * REPLACE_AREA_FACTOR + REPLACE_AREA_MARGIN;
            const Vec2 at = dummy->Position().XY();
            // What stood above the old ground (a sign, the upper pieces of a structure) keeps its
            // height: only what stood on the ground goes with it.
            std::vector<const xEntity::eEntity*> raised;
            // Has to run before ShapeMesh, since the test compares each entity with the ground as
            // it was.
            if (xScene::eScene* scene = xScene::eScene::the)
                for (xEntity::eEntity* entity : scene->Entities())
                    if (entity && !entity->Deleted() && (entity->Position().XY() - at).SqrLength() < reach &&
                        std::fabs(entity->Position().z - land->Altitude(entity->Position().XY())) > GROUND_TOLERANCE)
                        raised.push_back(entity);
            // ShapeMesh takes a height in the mesh's own terms, so the land's height is taken off.
            ShapeMesh(*land, *area, dummy->Position().z - land->Height());
            // For a box along the world axes with an extent of 10, the changed rectangle reaches
            // 10 * 1.5 + 1.5 = 16.5 from the centre.
            xGeometry::eObb2 grown = *area;
            grown.extent = grown.extent * CHANGED_AREA_SCALE;
            xGeometry::eBox3 changed;
            Utility::CallDDAConstruct(changed, xGeometry::eBoundingObb2(grown));
            changed.min = changed.min - Vec3(Vec2::ID * CHANGED_AREA_MARGIN, 0.0f);
            changed.max = changed.max + Vec3(Vec2::ID * CHANGED_AREA_MARGIN, 0.0f);
            // Comes before the path network and the event, so that both find the height map
            // already updated.
            land->Heightmap().Update(changed);
            xPather::xNetwork::OnLandscapeChanged();
            eEvent(xScene::EV_GROUND_CHANGED, new xScene::eGroundChangedEventData(dummy, changed)).Send();
            if (xScene::eScene* scene = xScene::eScene::the) {
                // Entities spawned meanwhile join the walk; none is taken twice.
                for (std::size_t i = 0; i < scene->Entities().size(); ++i) {
                    // Indexing with a fresh size at each turn keeps the walk valid when the list
                    // grows; an iterator might not survive that.
                    xEntity::eEntity* entity = scene->Entities()[i];
                    if (entity && !entity->Deleted() && (entity->Position().XY() - at).SqrLength() < reach &&
                        std::find(raised.begin(), raised.end(), entity) == raised.end())
                        entity->SetPlacement(nullptr, nullptr);
                }
            }
            land->Heightmap().Update(changed);
            land->UpdateCameraByHeightmap();
        }
        RemoveGrass(*area);
    }
    eEvent(EV_GROUND_SHAPED, new xEntity::eEntityEventData(dummy)).Send();
}

void BuildGround::RemoveGrass(const xGeometry::eObb2& area) {
    xScene::eGrassManager* grass = xScene::eGrassManager::Get();
    if (!grass || !grass->Active()) return;
    xGeometry::eBox3 inner;
    if (!Utility::CallDDAConstruct(inner, xGeometry::eBoundingObb2(area))) return;
    // The full size is scaled and added on each side: a box 10 wide with scale 0.5 gets an outer
    // box 20 wide and a margin of 5.
    const Vec3 size = inner.max - inner.min;
    const float scale = GrassRemoveAreaScale();
    const xGeometry::eBox3 outer(inner.min - size * scale, inner.max + size * scale);
    const Vec3 centre = inner.Centre();
    const Vec3 half = inner.HalfExtents();
    const float mx = outer.HalfExtents().x - half.x;
    const float my = outer.HalfExtents().y - half.y;
    const float probability = GrassRemoveProb();

    const xScene::eGrassManager::eRect cells = grass->CellRect();
    const xScene::eGrassManager::eCell from = grass->WorldToCell(outer.min.XY());
    const xScene::eGrassManager::eCell to = grass->WorldToCell(outer.max.XY());
    // The upper bounds are exclusive, hence the + 1, and the rectangle is clipped to the cells
    // that exist.
    xScene::eGrassManager::eRect visited{std::max(from.x, cells.x0), std::max(from.y, cells.y0), std::min(to.x + 1, cells.x1),
                                         std::min(to.y + 1, cells.y1)};
    const float cell = grass->CellSize();
    for (int j = visited.y0; j < visited.y1; ++j) {
        for (int i = visited.x0; i < visited.x1; ++i) {
            const Vec3 at((static_cast<float>(i) + 0.5f) * cell, (static_cast<float>(j) + 0.5f) * cell, 0.0f);
            if (inner.Contains(at)) {
                grass->SetDensity(i, j, 0);
                continue;
            }
            if (!outer.Contains(at)) continue;
            const float u = std::fabs(at.x - centre.x) - half.x;
            const float w = std::fabs(at.y - centre.y) - half.y;
            float q;
            // The axis on which the cell lies further out decides; q runs from 0 at the box to 1
            // at the outer edge.
            if (u >= w && u >= (u + w) * 0.5f)
                q = u / mx;
            else if (w >= u && w >= (u + w) * 0.5f)
                q = w / my;
            else
                q = (u * u + w * w) / (mx * mx + my * my);
            // Drawn only for margin cells. Drawing for skipped cells too, or changing the loop
            // order, would give the cells different numbers from the shared randomizer.
            const uint32_t r = xRnd::randomizer->Rand(GRASS_DRAW_RANGE);
            // With the default 30 and q = 0.5, draws 0 to 59 clear the cell, 60 in 200; at q = 1
            // only 0 to 29 do. Close to the box, with q up to 0.15, every draw clears it.
            if (probability > std::trunc(static_cast<float>(r) * q)) grass->SetDensity(i, j, 0);
        }
    }
    grass->Update(visited);
}

void BuildGround::OnNotify(xEntity::eNotify& notify) {
    // Attaching counts as spawning: it is passed on as a spawn notice, which keeps the shaping in
    // one branch.
    if (notify.Code() == xEntity::NC_Attach::ID)
        Notify(xEntity::NC_Spawn::ID);
    else if (notify.Code() == xEntity::NC_Spawn::ID)
        ShapeGround();
}

void BuildGround::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xEntity::eExtender::Store(writer, prototype);
    const xEntity::eZones* zones = xEntity::Zones(Owner());
    const xEntity::eZone* zone = zones ? zones->Find(eTag("build_area")) : nullptr;
    // Without an oriented "build_area" zone only the base class's data is written.
    if (!zone || !FindBuildAreaZone(Owner())) return;
    writer.begb("fictive").endbl();
    writer.begb("zones");
    writer.begb("zone") << "build_area" << endl;
    xEntity::WriteArea(writer, zone->Area(), true);
    writer.endbl();
    writer.endbl();
}

void BuildGround::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "fictive") {
        it.consumed = 1;
    } else if (it.Named() && it.Token() == "zones") {
        // The build area comes back with the dummy's own zones; this copy is read as the engine
        // reads zones (a centre in the world, extents within its width), so damage in it is
        // refused like damage there, and then passed over.
        xEntity::eZones copy;
        // Read in full even though the result is dropped, so that the reader checks the block's
        // contents.
        copy.Load(it.reader);
        it.consumed = 1;
    }
    xEntity::eExtender::LoadIt(it);
}

}  // namespace Game
