#pragma once
// The extender "buildground" of the invisible dummy a building or sewers leave where they stand
// (GroundDummy.h): on spawn it shapes the ground under the dummy's zone "build_area" (B, an
// oriented box) to the dummy's height Z:
//   - every landscape-mesh vertex inside B takes Z; one in the margin around it, m = (its distance
//     outside B along the nearer axis) / max(max(ex, ey) / 2, 3) below 1, takes (1 - m)·Z + m·old.
//     A vertex shared by triangles moves at its first visit only;
//   - every triangle completed inside B, or with m below 1.2, is written into the height map
//     (heights outside the signed 16-bit range go one step inside it);
//   - the land's height map and the path network learn of the rectangle around B × 1.5 (grown by
//     1.5), and 13051 {dummy, rectangle} is sent; entities close by are placed again, the camera
//     follows the new ground;
//   - the grass inside B goes, and in a margin around it (zqGrassRemoveAreaScale of its size) by
//     chance (zqGrassRemoveProb of 200, less further out), one draw of xRnd::randomizer a cell;
//   - last 7000316 {dummy} (also when there is no build area, and nothing else then).
// Missing land or grass leave them as they are; nothing is reported.
//
// Saved form, after the engine's: {fictive} {zones {zone "build_area" {area obb2 {center x y}
// {extent ex ey} {axis ax ay} {rotate}}}}, the zone in the dummy's frame. A load passes over all
// of it: the dummy's own zones come back with its "zones" block, and its spawn shapes the ground
// again.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Obb2.h"

namespace xScene::xLand {
class eLand;
class eHeightmap;
}  // namespace xScene::xLand

namespace Game {

class BuildGround : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "buildground";
    static constexpr int EV_GROUND_SHAPED = 7000316;
    // The changed rectangle: the build area with its extents × 1.5, grown by 1.5 on each side.
    static constexpr float CHANGED_AREA_SCALE = 1.5f;
    static constexpr float CHANGED_AREA_MARGIN = 1.5f;
    // Entities whose squared ground distance from the dummy is below (ex² + ey²) × 2.25 + 150 are
    // placed again.
    static constexpr float REPLACE_AREA_FACTOR = 2.25f;
    static constexpr float REPLACE_AREA_MARGIN = 150.0f;
    // A margin vertex moves while m < 1; its triangle is written while m < 1.2.
    static constexpr float BLEND_LIMIT = 1.2f;
    static constexpr float MIN_BLEND_WIDTH = 3.0f;
    // A grass cell of the margin goes when zqGrassRemoveProb > int((draw mod 200) × q).
    static constexpr unsigned GRASS_DRAW_RANGE = 200;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new BuildGround; }

    // Tunables, refused in a multiplayer game.
    static float GrassRemoveAreaScale();
    static float GrassRemoveProb();
    static void RegisterTunables();

    void ShapeGround();
    // Clears the grass of the area and thins it in the margin around it.
    static void RemoveGrass(const xGeometry::eObb2& area);
    // The mesh under B shaped to the height z, the height map written from it.
    static void ShapeMesh(xScene::xLand::eLand& land, const xGeometry::eObb2& area, float z);

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
};

}  // namespace Game
