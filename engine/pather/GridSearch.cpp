#include "engine/pather/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace xPather {

namespace {

constexpr double SQRT2 = 1.4142135623730951;

double Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    const int lo = std::min(dx, dy);
    const int hi = std::max(dx, dy);
    return (hi - lo) + SQRT2 * lo;
}

constexpr int CELL_BITS = 22;  // ePathGrid holds at most 2^22 cells
constexpr uint64_t CELL_MASK = (uint64_t{1} << CELL_BITS) - 1;

uint64_t Key(double g, double h) {
    const double f = g + h;
    uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(f));
    std::memcpy(&bits, &f, sizeof(bits));  // a non-negative double orders as its bits
    // The way still to go, coarsely (a non-negative float's bits order as it does): less first.
    const float togo = static_cast<float>(h);
    uint32_t togoBits = 0;
    std::memcpy(&togoBits, &togo, sizeof(togoBits));
    return (bits & ~CELL_MASK) | (togoBits >> 9);
}

struct eLater {
    bool operator()(const eGridSearch::eOpen& a, const eGridSearch::eOpen& b) const {
        return a.key > b.key || (a.key == b.key && a.cell > b.cell);
    }
};

}  // namespace

void eGridSearch::HeapUp(size_t i) {
    const eOpen item = m_heap[i];
    while (i > 0) {
        const size_t parent = (i - 1) / 4;
        if (!eLater()(m_heap[parent], item)) break;
        m_heap[i] = m_heap[parent];
        m_slots[static_cast<size_t>(m_heap[i].cell)] = static_cast<int>(i);
        i = parent;
    }
    m_heap[i] = item;
    m_slots[static_cast<size_t>(item.cell)] = static_cast<int>(i);
}

void eGridSearch::HeapDown(size_t i) {
    const eOpen item = m_heap[i];
    const size_t size = m_heap.size();
    while (true) {
        const size_t first = 4 * i + 1;
        if (first >= size) break;
        size_t best = first;
        const size_t last = std::min(first + 4, size);
        for (size_t k = first + 1; k < last; ++k) {
            if (eLater()(m_heap[best], m_heap[k])) best = k;
        }
        if (!eLater()(item, m_heap[best])) break;
        m_heap[i] = m_heap[best];
        m_slots[static_cast<size_t>(m_heap[i].cell)] = static_cast<int>(i);
        i = best;
    }
    m_heap[i] = item;
    m_slots[static_cast<size_t>(item.cell)] = static_cast<int>(i);
}

bool eGridSearch::Run(const uint8_t* blocked, int nx, int ny, const eQuery& q, std::vector<int>& cells, double& cost) {
    cells.clear();
    cost = 0.0;
    m_expanded = 0;
    const int n = nx * ny;
    if (q.start < 0 || q.start >= n) return false;
    const bool toCell = q.goal != eGoal::Inside;
    const bool targetInGrid = toCell && q.target >= 0 && q.target < n;
    if (q.goal == eGoal::Exact && (!targetInGrid || (q.target != q.start && blocked[q.target]))) return false;
    if (static_cast<int>(m_nodes.size()) < n) {
        m_nodes.assign(static_cast<size_t>(n), eNode{0.0, -1, 0});
        m_slots.assign(static_cast<size_t>(n), 0);
        m_generation = 0;
    }
    if (++m_generation >= 0x7FFFFFFF) {
        for (eNode& node : m_nodes) node.state = 0;
        m_generation = 1;
    }
    const uint32_t seen = m_generation * 2;
    const uint32_t closed = seen + 1;
    const int tx = targetInGrid ? q.target % nx : 0;
    const int ty = targetInGrid ? q.target / nx : 0;
    // Towards a free target the octile distance; inside a circle the straight distance to it;
    // towards a blocked or absent target none (the nearest reached cell is taken).
    const bool octile = targetInGrid && (!blocked[q.target] || q.target == q.start);
    auto heuristic = [&](int x, int y) -> double {
        if (octile) return Octile(x - tx, y - ty);
        if (q.goal != eGoal::Inside) return 0.0;
        const double dx = x + 0.5 - q.point.x;
        const double dy = y + 0.5 - q.point.y;
        return std::max(0.0, std::sqrt(dx * dx + dy * dy) - q.radius);
    };
    m_heap.clear();
    eNode* nodes = m_nodes.data();
    nodes[q.start] = {0.0, -1, seen};
    m_slots[static_cast<size_t>(q.start)] = 0;
    m_heap.push_back({Key(0.0, heuristic(q.start % nx, q.start / nx)), q.start});
    const double r2 = static_cast<double>(q.radius) * q.radius;
    int found = -1;
    int nearest = -1;
    double nearestDistance = 0.0;
    static constexpr int DX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int DY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    while (!m_heap.empty()) {
        const int c = m_heap.front().cell;
        m_heap.front() = m_heap.back();
        m_heap.pop_back();
        if (!m_heap.empty()) HeapDown(0);
        eNode& node = nodes[c];
        node.state = closed;
        ++m_expanded;
        const int x = c % nx;
        const int y = c / nx;
        if (q.goal == eGoal::Inside) {
            const double dx = x + 0.5 - q.point.x, dy = y + 0.5 - q.point.y;
            if (dx * dx + dy * dy <= r2) {
                found = c;
                break;
            }
        } else if (c == q.target && octile) {
            found = c;
            break;
        }
        if (q.goal == eGoal::Nearest) {
            const double dx = x + 0.5 - q.point.x, dy = y + 0.5 - q.point.y;
            const double d = dx * dx + dy * dy;
            if (nearest < 0 || d < nearestDistance || (d == nearestDistance && c < nearest)) {
                nearest = c;
                nearestDistance = d;
            }
        }
        const double g = node.g;
        const bool inner = x > 0 && y > 0 && x < nx - 1 && y < ny - 1;
        for (int k = 0; k < 8; ++k) {
            const int dx = DX[k], dy = DY[k];
            const int xx = x + dx, yy = y + dy;
            if (!inner && (xx < 0 || yy < 0 || xx >= nx || yy >= ny)) continue;
            const int m = c + dy * nx + dx;
            if (blocked[m]) continue;
            const bool diagonal = dx != 0 && dy != 0;
            if (diagonal && (blocked[c + dx] || blocked[c + dy * nx])) continue;
            eNode& next = nodes[m];
            if (next.state == closed) continue;
            const double ng = g + (diagonal ? SQRT2 : 1.0);
            const bool open = next.state == seen;
            if (open && ng >= next.g) continue;
            next.state = seen;
            next.g = ng;
            next.parent = c;
            const eOpen item{Key(ng, heuristic(xx, yy)), m};
            if (open) {
                const size_t slot = static_cast<size_t>(m_slots[static_cast<size_t>(m)]);
                m_heap[slot] = item;
                HeapUp(slot);
            } else {
                m_heap.push_back(item);
                HeapUp(m_heap.size() - 1);
            }
        }
    }
    if (found < 0 && q.goal == eGoal::Nearest) found = nearest;
    if (found < 0) return false;
    cost = nodes[found].g;
    for (int c = found; c >= 0; c = nodes[c].parent) cells.push_back(c);
    std::reverse(cells.begin(), cells.end());
    return true;
}

}  // namespace xPather
