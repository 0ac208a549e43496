/*
 * Holds the fog switch and the list of render areas, and decides whether an entity is drawn.
 * VisibleByUser rules out missing, deleted and hidden entities, then asks the scene's fog.
 * IsEntityVisible settles the cases where fog does not matter and leaves the rest to
 * UpdateEntityFog, which a derived fog overrides.
 */
#include "engine/scene/Fog.h"

#include <algorithm>

#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/scene/Land.h"

namespace xScene::xFog {

eExtender::eIR_Info eFog::static_info;

eFog::eFog() { m_areas.reserve(AREA_CAPACITY); }

eFog* eFog::Get() { return SE_Get<eFog>(static_info); }

void eFog::Enabled(bool on) {
    if (m_enabled == on) return;
    // Set before OnEnabled runs, so an override reads the new state.
    m_enabled = on;
    OnEnabled();
}

bool eFog::IsPointFogged(const Vec3&) const { return false; }

bool eFog::BoxFogged(const xGeometry::eBox3& box) const {
    if (!m_enabled || box.Empty()) return false;
    const float z = box.min.z;
    const Vec3 points[] = {box.Centre(), {box.min.x, box.min.y, z}, {box.max.x, box.min.y, z}, {box.min.x, box.max.y, z},
                           {box.max.x, box.max.y, z}};
    return std::all_of(std::begin(points), std::end(points), [this](const Vec3& p) { return IsPointFogged(p); });
}

bool eFog::UpdateEntityFog(xEntity::eEntity*) { return false; }

bool eFog::IsFogable(const xEntity::eEntity* entity) const {
    if (!entity || xEntity::xFlags::Get(entity, xEntity::xFlags::not_fogable) != 0) return false;
    const xLand::eLand* land = xLand::eLand::Get();
    return !land || land->TerrainEntity() != entity;
}

bool eFog::IsEntityVisible(xEntity::eEntity* entity) {
    // On this path UpdateEntityFog is not called, so an override that keeps state per entity does
    // not refresh it here.
    if (!m_enabled || !IsFogable(entity)) return true;
    return !UpdateEntityFog(entity);
}

void eFog::AddArea(eAreaCircle* area) {
    if (!area || std::find(m_areas.begin(), m_areas.end(), area) != m_areas.end()) return;
    // Only the pointer is kept, so the owner must call RemoveArea before deleting the circle.
    m_areas.push_back(area);
}

bool eFog::RemoveArea(eAreaCircle* area) {
    const auto it = std::find(m_areas.begin(), m_areas.end(), area);
    if (it == m_areas.end()) return false;
    m_areas.erase(it);
    return true;
}

}  // namespace xScene::xFog

namespace xScene {

bool VisibleByUser(xEntity::eEntity* entity) {
    if (!entity || entity->Deleted() || !entity->Visible()) return false;
    xFog::eFog* fog = xFog::eFog::Get();
    return !fog || fog->IsEntityVisible(entity);
}

}  // namespace xScene
