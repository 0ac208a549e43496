#pragma once
// The land (scene extender "land", stored with the map): for now a flat ground at one height,
// with no water. The map block is {"land" {height h}}. Later slices add the height map, land
// types and the terrain entity.
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

// The ground height under (x, y): the land's height, 0 without a scene.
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
    // The entity that draws the ground (none yet).
    xEntity::eEntity* TerrainEntity() const { return nullptr; }

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    float m_height = 0.0f;
};

// The land type at a position (ground everywhere on flat land).
eType TypeByPos(const Vec3& position);

}  // namespace xLand
}  // namespace xScene
