#pragma once
// The land (scene extender "land", stored with the map): the ground's height, its water and the
// landscape mesh. The map block:
//
//   {land {height 0.0} {size 9 9} {cell 8.0} {heights h h h ...} {water 0.75}}
//
// `height` is a base added to everything; `size` (nodes along x and y, 2..4096 each), `cell` (the
// distance between nodes) and `heights` (nx × ny 16-bit node values, row by row from y = 0, in
// units of 1/64) make the height map (eHeightmap); without them the ground is flat at the base.
// `water` is the water level: where the ground lies below it the land type is Water. A size or
// cell out of range, a count of heights that does not match, a height outside the 16-bit range:
// xIo::xSdl::EFormat naming the map file, line, column and the item.
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Heightmap.h"
#include "engine/scene/LandMesh.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

// The ground height under (x, y): 0 without a scene.
float LandAltitude(float x, float y);
// The terrain normal at a point (up on flat land).
Vec3 LandNormal(const Vec3& point);

namespace xLand {

enum class eType { Ground, Water };

class eLand : public eExtender {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return PLACE_MAP; }
    // The land of the current scene, or null.
    static eLand* Get();

    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    eHeightmap& Heightmap() { return m_map; }
    const eHeightmap& Heightmap() const { return m_map; }
    eLandMesh& Mesh() { return m_mesh; }
    // The ground height (the base plus the height map).
    float Altitude(const Vec2& p) const { return m_height + m_map.Altitude(p); }
    Vec3 Normal(const Vec2& p) const { return m_map.Normal(p); }
    bool HasWater() const { return m_hasWater; }
    float WaterLevel() const { return m_water; }
    void SetWater(bool has, float level) {
        m_hasWater = has;
        m_water = level;
    }
    eType TypeAt(const Vec2& p) const { return m_hasWater && Altitude(p) < m_water ? eType::Water : eType::Ground; }
    // The entity that draws the ground: none (the ground is the land itself), so queries never
    // meet it.
    xEntity::eEntity* TerrainEntity() const { return nullptr; }
    // The camera follows the height map again (counted; the camera is the renderer's).
    void UpdateCameraByHeightmap() { ++m_cameraUpdates; }
    int CameraUpdates() const { return m_cameraUpdates; }

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    float m_height = 0.0f;
    eHeightmap m_map;
    eLandMesh m_mesh;
    bool m_hasWater = false;
    float m_water = 0.0f;
    int m_cameraUpdates = 0;
    // What a block gave, checked at its end.
    int m_nx = 0;
    int m_ny = 0;
    float m_cell = 0.0f;
    std::vector<int> m_heights;
};

// The land type at a position (Ground without a scene).
eType TypeByPos(const Vec3& position);

}  // namespace xLand
}  // namespace xScene
