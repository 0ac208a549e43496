#pragma once
// The path network of a scene (scene extender "pather", stored with the map): the grid of
// engine/pather/Grid.h over the clipper's rectangle. The map block, all items optional:
//
//   {pather {cell 0.5} {blocked 30.0 10.0 34.0 54.0} {blocked ...}}
//
// `cell` is the side of a cell (default 0.5); each `blocked` rectangle (x0 y0 x1 y1) blocks the
// cells it overlaps. Cells whose centre lies on water (the land's type) are blocked too. A cell
// that is not a positive finite number, one making the grid larger than ePathGrid's bounds, a
// rectangle that is not four finite numbers: xIo::xSdl::EFormat naming the map, line and column.
//
// Entities' obstacle zones come in through xEntity::eZones::UpdatePnet (also on every spawn of an
// entity with obstacles) and leave with the entity (13031). The ground's rectangle is read again
// on 13051 and the whole terrain on xNetwork::OnLandscapeChanged. Everything happens at once, in
// the order the events come, inside the quant that sends them.
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/pather/Grid.h"
#include "engine/pather/GridSearch.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
class eZones;
}  // namespace xEntity

namespace xPather {

class ePather : public xScene::eExtender, public eEventable {
public:
    static constexpr float DEFAULT_CELL = 0.5f;
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_MAP; }
    // The current scene's, or null.
    static ePather* Get();

    float CellSize() const { return m_cell; }
    struct eRect {
        float x0, y0, x1, y1;
    };
    const std::vector<eRect>& BlockedRects() const { return m_rects; }
    // The grid, made from the clipper and the land on first use.
    const ePathGrid& Grid();
    // Makes the grid anew: terrain from the map, obstacles of every spawned entity.
    void Rebuild();
    // The terrain of the cells overlapping the rectangle, read again.
    void RebuildTerrain(float x0, float y0, float x1, float y1);
    // Writes the entity's enabled obstacle zones (none: its cells are freed).
    void WriteObstacles(xEntity::eEntity* entity);
    void DropObstacles(unsigned short entity);
    // Searches made (tests) and the scratch memory they share.
    int Searches() const { return m_searches; }
    eGridSearch& Search() {
        ++m_searches;
        return m_search;
    }

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    void Build();
    uint8_t TerrainAt(const Vec2& centre) const;

    float m_cell = DEFAULT_CELL;
    std::vector<eRect> m_rects;
    bool m_loaded = false;
    bool m_built = false;
    ePathGrid m_grid;
    eGridSearch m_search;
    int m_searches = 0;
};

namespace xNetwork {
// After the ground was shaped: the terrain of the whole grid is read again.
void OnLandscapeChanged();
}  // namespace xNetwork

}  // namespace xPather
