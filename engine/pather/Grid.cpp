#include "engine/pather/Grid.h"

#include <algorithm>
#include <cmath>

namespace xPather {

int64_t ePathGrid::SideCells(float length, float cell) {
    if (!(cell > 0.0f) || !std::isfinite(cell) || !std::isfinite(length) || length <= 0.0f) return 0;
    const double n = std::ceil(static_cast<double>(length) / cell - 1e-6);
    return n > static_cast<double>(MAX_CELLS) ? MAX_CELLS + 1 : static_cast<int64_t>(n);
}

bool ePathGrid::Fits(float x0, float y0, float x1, float y1, float cell) {
    const int64_t nx = SideCells(x1 - x0, cell);
    const int64_t ny = SideCells(y1 - y0, cell);
    return nx > 0 && ny > 0 && nx <= MAX_SIDE && ny <= MAX_SIDE && nx * ny <= MAX_CELLS;
}

bool ePathGrid::Setup(float x0, float y0, float x1, float y1, float cell) {
    m_obstacles.clear();
    m_layers.clear();
    ++m_version;
    if (!Fits(x0, y0, x1, y1, cell)) {
        m_nx = m_ny = 0;
        m_terrain.clear();
        m_owner.clear();
        return false;
    }
    m_origin = {x0, y0};
    m_cell = cell;
    m_nx = static_cast<int>(SideCells(x1 - x0, cell));
    m_ny = static_cast<int>(SideCells(y1 - y0, cell));
    m_terrain.assign(static_cast<size_t>(Cells()), 0);
    m_owner.assign(static_cast<size_t>(Cells()), NO_OWNER);
    return true;
}

int ePathGrid::CellOf(const Vec2& p) const {
    if (m_nx == 0 || !std::isfinite(p.x) || !std::isfinite(p.y)) return -1;
    const double fx = std::floor((static_cast<double>(p.x) - m_origin.x) / m_cell);
    const double fy = std::floor((static_cast<double>(p.y) - m_origin.y) / m_cell);
    if (fx < 0 || fy < 0 || fx >= m_nx || fy >= m_ny) return -1;
    return static_cast<int>(fy) * m_nx + static_cast<int>(fx);
}

Vec2 ePathGrid::Centre(int index) const {
    return {m_origin.x + (static_cast<float>(X(index)) + 0.5f) * m_cell,
            m_origin.y + (static_cast<float>(Y(index)) + 0.5f) * m_cell};
}

void ePathGrid::SetTerrain(int index, uint8_t bits) {
    if (m_terrain[static_cast<size_t>(index)] == bits) return;
    m_terrain[static_cast<size_t>(index)] = bits;
    ++m_version;
}

void ePathGrid::SetObstacle(uint16_t entity, std::vector<int> cells) {
    std::vector<int> touched = cells;
    if (auto it = m_obstacles.find(entity); it != m_obstacles.end()) touched.insert(touched.end(), it->second.begin(), it->second.end());
    if (cells.empty()) {
        m_obstacles.erase(entity);
    } else {
        m_obstacles[entity] = std::move(cells);
    }
    RestampOwners(touched);
}

void ePathGrid::DropObstacle(uint16_t entity) {
    auto it = m_obstacles.find(entity);
    if (it == m_obstacles.end()) return;
    const std::vector<int> touched = std::move(it->second);
    m_obstacles.erase(it);
    RestampOwners(touched);
}

void ePathGrid::RestampOwners(const std::vector<int>& cells) {
    for (int c : cells) m_owner[static_cast<size_t>(c)] = NO_OWNER;
    if (cells.empty()) return;
    // Entities in ascending id order: the first to cover a cell owns it.
    std::vector<int> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [entity, covered] : m_obstacles) {
        for (int c : covered) {
            uint16_t& owner = m_owner[static_cast<size_t>(c)];
            if (owner == NO_OWNER && std::binary_search(sorted.begin(), sorted.end(), c)) owner = entity;
        }
    }
    ++m_version;
}

std::vector<int> ePathGrid::Reach(float radius, float cell) {
    // The gap between squares di, dj apart is cell * |(max(|di|-1, 0), max(|dj|-1, 0))|.
    std::vector<int> reach;
    if (!(radius > 0.0f)) {
        reach.push_back(0);
        return reach;
    }
    const double r = static_cast<double>(radius) / cell;
    const int k = static_cast<int>(std::ceil(r)) + 1;
    for (int dj = 0; dj <= k; ++dj) {
        const double gy = std::max(dj - 1, 0);
        if (gy >= r) break;
        int w = 0;
        while (true) {
            const double gx = std::max(w, 0);  // gap of the next width w + 1 is w
            if (gx * gx + gy * gy >= r * r) break;
            ++w;
        }
        reach.push_back(w);
    }
    return reach;
}

const std::vector<uint8_t>& ePathGrid::Layer(float radius) const {
    eLayer& layer = m_layers[radius];
    if (layer.version == m_version) return layer.cells;
    layer.version = m_version;
    const size_t n = static_cast<size_t>(Cells());
    std::vector<uint8_t> raw(n);
    for (size_t i = 0; i < n; ++i) raw[i] = m_terrain[i] != 0 || m_owner[i] != NO_OWNER ? 1 : 0;
    const std::vector<int> reach = Reach(radius, m_cell);
    if (reach.size() == 1 && reach[0] == 0) {
        layer.cells = std::move(raw);
        return layer.cells;
    }
    // Each row dilated by the widest reach, through running counts of blocked cells.
    const int k = static_cast<int>(reach.size()) - 1;
    std::vector<std::vector<uint8_t>> dilated(reach.size(), std::vector<uint8_t>(n));
    std::vector<int> prefix(static_cast<size_t>(m_nx) + 1);
    for (int y = 0; y < m_ny; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(m_nx);
        for (int x = 0; x < m_nx; ++x) prefix[static_cast<size_t>(x) + 1] = prefix[static_cast<size_t>(x)] + raw[row + static_cast<size_t>(x)];
        for (size_t d = 0; d < reach.size(); ++d) {
            const int w = reach[d];
            for (int x = 0; x < m_nx; ++x) {
                const int lo = std::max(0, x - w);
                const int hi = std::min(m_nx, x + w + 1);
                dilated[d][row + static_cast<size_t>(x)] = prefix[static_cast<size_t>(hi)] - prefix[static_cast<size_t>(lo)] > 0;
            }
        }
    }
    layer.cells.assign(n, 0);
    for (int y = 0; y < m_ny; ++y) {
        for (int dj = -k; dj <= k; ++dj) {
            const int yy = y + dj;
            if (yy < 0 || yy >= m_ny) continue;
            const auto& source = dilated[static_cast<size_t>(std::abs(dj))];
            const size_t from = static_cast<size_t>(yy) * static_cast<size_t>(m_nx);
            const size_t to = static_cast<size_t>(y) * static_cast<size_t>(m_nx);
            for (int x = 0; x < m_nx; ++x) layer.cells[to + static_cast<size_t>(x)] |= source[from + static_cast<size_t>(x)];
        }
    }
    return layer.cells;
}

int ePathGrid::Cause(float radius, int index) const {
    if (index < 0 || index >= Cells()) return -1;
    if (RawBlocked(index)) return index;
    const std::vector<int> reach = Reach(radius, m_cell);
    const int k = static_cast<int>(reach.size()) - 1;
    const int cx = X(index);
    const int cy = Y(index);
    int best = -1;
    double bestGap = 0.0;
    for (int dj = -k; dj <= k; ++dj) {
        const int w = reach[static_cast<size_t>(std::abs(dj))];
        for (int di = -w; di <= w; ++di) {
            const int x = cx + di;
            const int y = cy + dj;
            if (x < 0 || y < 0 || x >= m_nx || y >= m_ny) continue;
            const int c = y * m_nx + x;
            if (!RawBlocked(c)) continue;
            const double gx = std::max(std::abs(di) - 1, 0);
            const double gy = std::max(std::abs(dj) - 1, 0);
            const double gap = gx * gx + gy * gy;
            if (best < 0 || gap < bestGap || (gap == bestGap && c < best)) {
                best = c;
                bestGap = gap;
            }
        }
    }
    return best;
}

}  // namespace xPather
