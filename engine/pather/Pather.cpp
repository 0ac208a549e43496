/*
 * Keeps a scene's path grid in step with its land, its blocked rectangles and the obstacle zones
 * of its entities. The grid is made on demand: loading only clears m_built, and the next call of
 * Grid, RebuildTerrain or WriteObstacles works out the terrain of the cells and then writes the
 * obstacles of the spawned entities. From then on a ground event works out the terrain again
 * within its rectangle, and a removal event drops the obstacles kept under the entity's id.
 */
#include "engine/pather/Pather.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/World.h"
#include "engine/entity/Zones.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace xPather {

using xIo::xSdl::endl;

xScene::eExtender::eIR_Info ePather::static_info;

ePather* ePather::Get() { return SE_Get<ePather>(static_info); }

void ePather::Init() {
    SetHandler(xScene::EV_GROUND_CHANGED, true);
    SetHandler(xEntity::EVENT_ENTITY_REMOVED, true);
}

void ePather::Destroy() { DropHandlers(); }

void ePather::HandleEvent(const eEvent& event) {
    // Events are the process's; each scene's network hears those of its own scene only.
    if (Get() != this) return;
    if (event.Id() == xScene::EV_GROUND_CHANGED) {
        if (const auto* data = event.DataAs<xScene::eGroundChangedEventData>())
            RebuildTerrain(data->rectangle.min.x, data->rectangle.min.y, data->rectangle.max.x, data->rectangle.max.y);
    } else if (event.Id() == xEntity::EVENT_ENTITY_REMOVED) {
        if (const auto* data = event.DataAs<xEntity::eEntityEventData>(); data && data->Entity())
            DropObstacles(data->Entity()->Id().Value());
    }
}

const ePathGrid& ePather::Grid() {
    if (!m_built) Rebuild();
    return m_grid;
}

// Takes a cell's centre. A rectangle marks the cell by overlapping its square, water only by lying
// at the centre. With cells of 1 and a centre at x = 0.5, a rectangle starting at x = 0.9 can mark
// the cell, one starting at x = 1 cannot.
uint8_t ePather::TerrainAt(const Vec2& c) const {
    uint8_t bits = 0;
    for (const eRect& r : m_rects) {
        // Overlap with the cell's square, not touching.
        const float h = m_cell * 0.5f;
        if (c.x + h > r.x0 && c.x - h < r.x1 && c.y + h > r.y0 && c.y - h < r.y1) bits |= ePathGrid::T_RECT;
    }
    if (const xScene::xLand::eLand* land = xScene::xLand::eLand::Get(); land && land->TypeAt(c) == xScene::xLand::eType::Water)
        bits |= ePathGrid::T_WATER;
    return bits;
}

void ePather::Build() {
    // Set before anything can fail, so a map without a usable grid is not tried again at each
    // call. Rebuild relies on it too: WriteObstacles would otherwise see no grid and call Rebuild
    // again without end.
    m_built = true;
    const xScene::eClipper* clipper = xScene::ClipperCommon();
    if (!clipper || !m_grid.Setup(clipper->X0(), clipper->Y0(), clipper->X1(), clipper->Y1(), m_cell)) {
        // A map rectangle without area is no error; it just leaves the scene without a network.
        if (clipper && clipper->X1() > clipper->X0() && clipper->Y1() > clipper->Y0())
            xDebug::Error("engine/pather", 0, "pather: the map rectangle makes more cells than the grid holds; no path network");
        return;
    }
    for (int i = 0; i < m_grid.Cells(); ++i) m_grid.SetTerrain(i, TerrainAt(m_grid.Centre(i)));
}

void ePather::Rebuild() {
    Build();
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return;
    for (xEntity::eEntity* e : scene->Entities()) {
        if (e && e->Spawned() && !e->Deleted()) WriteObstacles(e);
    }
}

void ePather::RebuildTerrain(float x0, float y0, float x1, float y1) {
    // A first build reads the terrain of the whole grid, so the rectangle no longer matters.
    if (!m_built) {
        Rebuild();
        return;
    }
    if (m_grid.Cells() == 0) return;
    const Vec2 o = m_grid.Origin();
    const float c = m_grid.Cell();
    // World coordinate to column, held within the grid: with origin 10 and cell 2, x = 15 falls in
    // column 2.
    auto clampX = [&](float v) { return std::clamp(static_cast<int>(std::floor((v - o.x) / c)), 0, m_grid.Nx() - 1); };
    auto clampY = [&](float v) { return std::clamp(static_cast<int>(std::floor((v - o.y) / c)), 0, m_grid.Ny() - 1); };
    // Has to come before the loops call the lambdas, as converting NaN or infinity to int is
    // undefined.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    for (int y = clampY(std::min(y0, y1)); y <= clampY(std::max(y0, y1)); ++y) {
        for (int x = clampX(std::min(x0, x1)); x <= clampX(std::max(x0, x1)); ++x) {
            const int i = y * m_grid.Nx() + x;
            m_grid.SetTerrain(i, TerrainAt(m_grid.Centre(i)));
        }
    }
}

void ePather::WriteObstacles(xEntity::eEntity* entity) {
    if (!entity) return;
    if (!m_built) {
        Rebuild();  // takes in every spawned entity, this one too
        if (entity->Spawned()) return;
    }
    if (m_grid.Cells() == 0) return;
    // Stays empty for an entity that is deleted, has no zones or has its obstacles turned off;
    // SetObstacle is still called with it below.
    std::vector<int> cells;
    const xEntity::eZones* zones = xEntity::Zones(entity);
    if (zones && zones->ObstaclesEnabled() && !entity->Deleted()) {
        for (const xEntity::eZone* zone : zones->Zones()) {
            if (!zone || !zone->Obstacle() || !zone->Enabled()) continue;
            const xGeometry::eBoundingObject& area = zone->WorldArea();
            const xGeometry::eBox3 box = area.Box();
            const Vec2 o = m_grid.Origin();
            const float c = m_grid.Cell();
            // Each bound is held on one side only, so a box off the grid gives an empty range: on
            // 10 columns, a box over columns 12 to 14 gives xa = 12 and xb = 9, and the loop does
            // not run.
            const int xa = std::max(0, static_cast<int>(std::floor((box.min.x - o.x) / c)));
            const int xb = std::min(m_grid.Nx() - 1, static_cast<int>(std::floor((box.max.x - o.x) / c)));
            const int ya = std::max(0, static_cast<int>(std::floor((box.min.y - o.y) / c)));
            const int yb = std::min(m_grid.Ny() - 1, static_cast<int>(std::floor((box.max.y - o.y) / c)));
            for (int y = ya; y <= yb; ++y) {
                for (int x = xa; x <= xb; ++x) {
                    const int i = y * m_grid.Nx() + x;
                    // The box only narrows the candidates; the area itself decides, asked at the
                    // cell's centre and at the height of the box's bottom.
                    if (area.Contains(Vec3(m_grid.Centre(i), box.min.z))) cells.push_back(i);
                }
            }
        }
    }
    // Overlapping zones can add a cell twice, and unique drops only equal neighbours, so the sort
    // must come first: 7, 3, 7 becomes 3, 7.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    m_grid.SetObstacle(entity->Id().Value(), std::move(cells));
}

void ePather::DropObstacles(unsigned short entity) { m_grid.DropObstacle(entity); }

void ePather::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eExtender::Store(w, prototype);
    // The default size is left out, which reads back the same because LoadIt starts from
    // DEFAULT_CELL.
    if (m_cell != DEFAULT_CELL) w["cell"] << m_cell << endl;
    for (const eRect& r : m_rects) w["blocked"] << r.x0 << r.y0 << r.x1 << r.y1 << endl;
}

void ePather::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& r = it.reader;
    // Loading replaces the earlier settings; without the clear, rectangles would pile up over
    // repeated loads.
    if (it.First()) {
        m_cell = DEFAULT_CELL;
        m_rects.clear();
        m_loaded = true;
    }
    if (it.Named()) {
        const std::string& key = it.Token();
        if (key == "cell") {
            it.consumed = 1;
            r >> m_cell;
            if (!(m_cell > 0.0f) || !std::isfinite(m_cell)) r.Fail("pather: \"cell\" must be a number above 0");
        } else if (key == "blocked") {
            it.consumed = 1;
            r.ListItem();
            eRect rect{};
            r >> rect.x0 >> rect.y0 >> rect.x1 >> rect.y1;
            if (!std::isfinite(rect.x0) || !std::isfinite(rect.y0) || !std::isfinite(rect.x1) || !std::isfinite(rect.y1))
                r.Fail("pather: \"blocked\" takes four finite numbers x0 y0 x1 y1");
            // The corners may come in either order, but the overlap test in TerrainAt needs x0 <=
            // x1 and y0 <= y1: 5 1 2 4 is kept as 2 1 5 4.
            if (rect.x0 > rect.x1) std::swap(rect.x0, rect.x1);
            if (rect.y0 > rect.y1) std::swap(rect.y0, rect.y1);
            if (m_rects.size() >= 65536) r.Fail("pather: more than 65536 \"blocked\" rectangles");
            m_rects.push_back(rect);
        }
    }
    if (it.Last()) {
        // The size can be judged only here, once a "cell" entry anywhere in the block has been
        // read.
        if (const xScene::eClipper* clipper = xScene::ClipperCommon()) {
            if (clipper->X1() > clipper->X0() && clipper->Y1() > clipper->Y0() &&
                !ePathGrid::Fits(clipper->X0(), clipper->Y0(), clipper->X1(), clipper->Y1(), m_cell))
                r.Fail("pather: \"cell\" makes more than 4096 cells a side or 4194304 in all over the map rectangle");
        }
        m_built = false;  // made anew on first use, with the land and the entities of the level
    }
    eExtender::LoadIt(it);
}

namespace xNetwork {

void OnLandscapeChanged() {
    if (ePather* pather = ePather::Get()) {
        const ePathGrid& grid = pather->Grid();
        if (grid.Cells() == 0) return;
        const Vec2 o = grid.Origin();
        // The far edge works out to column Nx and row Ny, one past the last; RebuildTerrain's
        // clamping brings both back onto the grid.
        pather->RebuildTerrain(o.x, o.y, o.x + grid.Nx() * grid.Cell(), o.y + grid.Ny() * grid.Cell());
    }
}

}  // namespace xNetwork

}  // namespace xPather
