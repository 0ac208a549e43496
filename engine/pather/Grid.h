#pragma once
// The path-finding grid: square cells over the map rectangle, each blocked by terrain (a blocked
// rectangle of the map, water) or by the obstacles of entities (the zones their zones extender
// writes, remembering the entity). A profile of radius r finds a cell blocked when the gap between
// it and a blocked cell - the distance between the two squares - is below r, so every point of a
// free cell keeps r from everything blocked. The layer of a radius is worked out when first asked
// after a change, in time linear in the cells whatever the radius (deterministic: it depends only
// on the cells); layers of MAX_LAYERS radii are kept.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/geometry/Vec2.h"

namespace xPather {

class ePathGrid {
public:
    // Bounds of the grid: at most MAX_SIDE cells a side and MAX_CELLS in all.
    static constexpr int MAX_SIDE = 4096;
    static constexpr int64_t MAX_CELLS = int64_t{1} << 22;
    static constexpr uint16_t NO_OWNER = 0xFFFF;
    // Layers of so many radii are kept at most.
    static constexpr size_t MAX_LAYERS = 8;
    // Terrain bits of a cell.
    static constexpr uint8_t T_RECT = 1;
    static constexpr uint8_t T_WATER = 2;
    static constexpr uint8_t T_OUTSIDE = 4;  // only in answers: a point off the grid

    // The number of cells a side for a rectangle side and a cell size (0 when they make none).
    static int64_t SideCells(float length, float cell);
    // Whether the rectangle with that cell makes a grid within the bounds.
    static bool Fits(float x0, float y0, float x1, float y1, float cell);
    // Makes the cells (all free); false (and no cells) when out of the bounds.
    bool Setup(float x0, float y0, float x1, float y1, float cell);

    int Nx() const { return m_nx; }
    int Ny() const { return m_ny; }
    int Cells() const { return m_nx * m_ny; }
    float Cell() const { return m_cell; }
    Vec2 Origin() const { return m_origin; }
    // The index of the cell holding the point, or -1 off the grid.
    int CellOf(const Vec2& p) const;
    Vec2 Centre(int index) const;
    int X(int index) const { return index % m_nx; }
    int Y(int index) const { return index / m_nx; }

    uint8_t Terrain(int index) const { return m_terrain[static_cast<size_t>(index)]; }
    void SetTerrain(int index, uint8_t bits);
    uint16_t Owner(int index) const { return m_owner[static_cast<size_t>(index)]; }
    bool RawBlocked(int index) const { return Terrain(index) != 0 || Owner(index) != NO_OWNER; }
    // The cells an entity's obstacles cover (ascending); replaces what it covered before. The owner
    // a cell answers is the lowest id among the entities covering it.
    void SetObstacle(uint16_t entity, std::vector<int> cells);
    void DropObstacle(uint16_t entity);
    bool HasObstacle(uint16_t entity) const { return m_obstacles.count(entity) != 0; }

    // Blocked for a profile of that radius (a point in the cell is nearer than r to something).
    bool Blocked(float radius, int index) const { return Layer(radius)[static_cast<size_t>(index)] != 0; }
    // One byte a cell, 1 blocked, for the radius.
    const std::vector<uint8_t>& Layer(float radius) const;
    // What blocks the cell for the radius: the nearest raw-blocked cell (lowest gap, then lowest
    // index), or -1.
    int Cause(float radius, int index) const;

    // Counts every change; a layer older than this is worked out again.
    uint64_t Version() const { return m_version; }

private:
    void RestampOwners(const std::vector<int>& cells);
    // The half width, in cells, of the rows dj away that the radius reaches (-1: none).
    static std::vector<int> Reach(float radius, float cell);

    Vec2 m_origin;
    float m_cell = 0.5f;
    int m_nx = 0;
    int m_ny = 0;
    std::vector<uint8_t> m_terrain;
    std::vector<uint16_t> m_owner;
    std::map<uint16_t, std::vector<int>> m_obstacles;
    uint64_t m_version = 0;
    struct eLayer {
        uint64_t version = ~uint64_t{0};
        std::vector<uint8_t> cells;
    };
    mutable std::map<float, eLayer> m_layers;
};

}  // namespace xPather
