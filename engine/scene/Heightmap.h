#pragma once
// The land's height map: a grid of nodes `cell` apart from (0, 0), each holding a signed 16-bit
// height in units of HEIGHT_UNIT (1/64), so heights run from -512 to just under 512. Between nodes
// the ground is interpolated bilinearly; outside the grid the edge nodes hold.
#include <cstdint>
#include <vector>

#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec3.h"

namespace xScene::xLand {

class eHeightmap {
public:
    static constexpr float HEIGHT_UNIT = 1.0f / 64.0f;

    struct eNode {
        int x = 0;
        int y = 0;
    };

    // A grid of nx × ny nodes (each at least 2), all at height 0.
    void Resize(int nx, int ny, float cell);
    bool Empty() const { return m_nodes.empty(); }
    int NodesX() const { return m_nx; }
    int NodesY() const { return m_ny; }
    float Cell() const { return m_cell; }

    // The node whose cell holds the point (may lie outside the grid).
    eNode PlainToNode(float x, float y) const;
    Vec2 NodeToPlain(int x, int y) const { return {static_cast<float>(x) * m_cell, static_cast<float>(y) * m_cell}; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nx && y < m_ny; }
    int16_t NodeValue(int x, int y) const;
    void SetNodeValue(int x, int y, int16_t value);
    // The node's height in world units.
    float NodeAltitude(int x, int y) const { return static_cast<float>(NodeValue(x, y)) * HEIGHT_UNIT; }
    // Writes a height in world units, rounded to the unit and kept inside the 16-bit range.
    void SetNodeAltitude(int x, int y, float height);

    float Altitude(const Vec2& p) const;
    // The ground's unit normal (up on flat ground).
    Vec3 Normal(const Vec2& p) const;

    // The game changed nodes over a rectangle of the ground (recorded: Updates()).
    void Update(const xGeometry::eBox3& rectangle) { m_updates.push_back(rectangle); }
    const std::vector<xGeometry::eBox3>& Updates() const { return m_updates; }

private:
    int m_nx = 0;
    int m_ny = 0;
    float m_cell = 1.0f;
    std::vector<int16_t> m_nodes;
    std::vector<xGeometry::eBox3> m_updates;
};

}  // namespace xScene::xLand
