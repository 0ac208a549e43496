/*
 * Stores node heights as 16-bit units in a row-by-row array and answers height and slope anywhere
 * on the ground. Altitude blends the four nodes around a point, and Normal is built from four
 * Altitude samples. Before Resize the grid is empty and heights read as 0.
 */
#include "engine/scene/Heightmap.h"

#include <algorithm>
#include <cmath>

namespace xScene::xLand {

void eHeightmap::Resize(int nx, int ny, float cell) {
    // Altitude needs a pair of nodes each way, hence at least 2.
    m_nx = std::max(2, nx);
    m_ny = std::max(2, ny);
    m_cell = cell > 0.0f ? cell : 1.0f;
    m_nodes.assign(static_cast<size_t>(m_nx) * static_cast<size_t>(m_ny), 0);
}

eHeightmap::eNode eHeightmap::PlainToNode(float x, float y) const {
    return {static_cast<int>(std::floor(x / m_cell)), static_cast<int>(std::floor(y / m_cell))};
}

int16_t eHeightmap::NodeValue(int x, int y) const {
    if (m_nodes.empty()) return 0;
    x = std::clamp(x, 0, m_nx - 1);
    y = std::clamp(y, 0, m_ny - 1);
    return m_nodes[static_cast<size_t>(y) * static_cast<size_t>(m_nx) + static_cast<size_t>(x)];
}

void eHeightmap::SetNodeValue(int x, int y, int16_t value) {
    if (Inside(x, y)) m_nodes[static_cast<size_t>(y) * static_cast<size_t>(m_nx) + static_cast<size_t>(x)] = value;
}

void eHeightmap::SetNodeAltitude(int x, int y, float height) {
    const float units = std::round(height / HEIGHT_UNIT);
    // Clamped before the cast, because converting an out-of-range float to int16_t is undefined. A
    // height of 1.5 gives 96 units; 600 would be 38400 and is held at 32767.
    const float clamped = std::isnan(units) ? 0.0f : std::clamp(units, -32768.0f, 32767.0f);
    SetNodeValue(x, y, static_cast<int16_t>(clamped));
}

float eHeightmap::Altitude(const Vec2& p) const {
    if (m_nodes.empty()) return 0.0f;
    const float fx = std::clamp(p.x / m_cell, 0.0f, static_cast<float>(m_nx - 1));
    const float fy = std::clamp(p.y / m_cell, 0.0f, static_cast<float>(m_ny - 1));
    // Stops one short of the last node so that x0 + 1 exists. With 5 nodes and cell 2, x = 8 gives
    // fx = 4, x0 = 3 and tx = 1, exactly the last node.
    const int x0 = std::min(static_cast<int>(fx), m_nx - 2);
    const int y0 = std::min(static_cast<int>(fy), m_ny - 2);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const float a = NodeAltitude(x0, y0) * (1.0f - tx) + NodeAltitude(x0 + 1, y0) * tx;
    const float b = NodeAltitude(x0, y0 + 1) * (1.0f - tx) + NodeAltitude(x0 + 1, y0 + 1) * tx;
    return a * (1.0f - ty) + b * ty;
}

Vec3 eHeightmap::Normal(const Vec2& p) const {
    if (m_nodes.empty()) return Vec3::K;
    const float d = m_cell * 0.5f;
    // Samples half a cell to each side, so the two points are one cell apart. With cell 1, a rise
    // of 1 along x gives (-1, 0, 1) before normalising.
    const float dx = Altitude({p.x + d, p.y}) - Altitude({p.x - d, p.y});
    const float dy = Altitude({p.x, p.y + d}) - Altitude({p.x, p.y - d});
    return Vec3(-dx, -dy, 2.0f * d).Normalized();
}

}  // namespace xScene::xLand
