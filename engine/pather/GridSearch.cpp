#include "engine/pather/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace xPather {

namespace {

constexpr int CELL_BITS = 22;  // ePathGrid holds at most 2^22 cells
constexpr uint64_t CELL_MASK = (uint64_t{1} << CELL_BITS) - 1;

// Key, then cell; without branches (the heap's choices are not predictable).
bool Before(const eGridSearch::eOpen& a, const eGridSearch::eOpen& b) {
    return (a.key < b.key) | ((a.key == b.key) & (a.cell < b.cell));
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

double eGridSearch::Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    const int lo = std::min(dx, dy);
    const int hi = std::max(dx, dy);
    return (hi - lo) + SQRT2 * lo;
}

uint64_t eGridSearch::Key(double g, double h) {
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

void eGridSearch::HeapUp(size_t i) {
    const eOpen item = m_heap[i];
    while (i > 0) {
        const size_t parent = (i - 1) / 4;
        if (!Before(item, m_heap[parent])) break;
        m_heap[i] = m_heap[parent];
        i = parent;
    }
    m_heap[i] = item;
}

// The first entry leaves: the hole it leaves sinks along the lesser children to the bottom, where
// the last entry fills it and rises as far as it must (it seldom rises far: it came from the
// bottom), which spares comparing it on every level on the way down.
void eGridSearch::PopFront() {
    const eOpen last = m_heap.back();
    m_heap.pop_back();
    const size_t size = m_heap.size();
    if (size == 0) return;
    eOpen* heap = m_heap.data();
    size_t i = 0;
    for (;;) {
        const size_t first = 4 * i + 1;
        if (first >= size) break;
        size_t best = first;
        if (first + 4 <= size) {
            // The least of four by arithmetic: the comparisons' outcomes are not predictable.
            const size_t a = first + Before(heap[first + 1], heap[first]);
            const size_t b = first + 2 + Before(heap[first + 3], heap[first + 2]);
            best = a ^ ((a ^ b) & (size_t{0} - Before(heap[b], heap[a])));
        } else {
            for (size_t k = first + 1; k < size; ++k) {
                if (Before(heap[k], heap[best])) best = k;
            }
        }
        heap[i] = heap[best];
        i = best;
    }
    heap[i] = last;
    HeapUp(i);
}

void eGridSearch::Begin(int n) {
    if (static_cast<int>(m_nodes.size()) < n) {
        m_nodes.assign(static_cast<size_t>(n), eNode{0.0, -1, 0});
        m_generation = 0;
    }
    if (++m_generation >= 0x7FFFFFFF) {
        for (eNode& node : m_nodes) node.state = 0;
        m_generation = 1;
    }
    m_seen = m_generation * 2;
    m_closed = m_seen + 1;
    m_heap.clear();
    m_hasNext = false;
    m_expanded = 0;
}

void eGridSearch::Reach(int cell, double g, double h, int parent) {
    eNode& node = m_nodes[static_cast<size_t>(cell)];
    if (node.state == m_closed) return;
    if (node.state == m_seen && g >= node.g) return;
    node.state = m_seen;
    node.g = g;
    node.parent = parent;
    const eOpen item{Key(g, h), cell};
    // The least entry offered since the last close waits beside the heap: it is most often the
    // next to come out (the way on towards the goal), and then it never goes through the heap.
    if (!m_hasNext) {
        m_next = item;
        m_hasNext = true;
        return;
    }
    const eOpen pushed = Before(item, m_next) ? std::exchange(m_next, item) : item;
    m_heap.push_back(pushed);
    HeapUp(m_heap.size() - 1);
}

bool eGridSearch::Settle(int cell, double g, int parent) {
    eNode& node = m_nodes[static_cast<size_t>(cell)];
    if (node.state == m_closed) return false;
    if (node.state == m_seen && g >= node.g) return false;
    node.state = m_seen;
    node.g = g;
    node.parent = parent;
    return true;
}

int eGridSearch::Close() {
    while (m_hasNext || !m_heap.empty()) {
        int c = 0;
        if (m_hasNext && (m_heap.empty() || Before(m_next, m_heap.front()))) {
            c = m_next.cell;
            m_hasNext = false;
        } else {
            c = m_heap.front().cell;
            PopFront();
        }
        uint32_t& state = m_nodes[static_cast<size_t>(c)].state;
        // A cell reached again by a shorter way left its older entry behind: it comes later.
        if (state == m_closed) continue;
        state = m_closed;
        ++m_expanded;
        return c;
    }
    return -1;
}

bool eGridSearch::RunAstar(const uint8_t* blocked, int nx, int ny, const eQuery& q, int& found) {
    const int n = nx * ny;
    Begin(n);
    const bool targetInGrid = q.goal != eGoal::Inside && q.target >= 0 && q.target < n;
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
    Reach(q.start, 0.0, heuristic(q.start % nx, q.start / nx), -1);
    const double r2 = static_cast<double>(q.radius) * q.radius;
    int nearest = -1;
    double nearestDistance = 0.0;
    static constexpr int DX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int DY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    for (int c = Close(); c >= 0; c = Close()) {
        const int x = c % nx;
        const int y = c / nx;
        if (q.goal == eGoal::Inside) {
            const double dx = x + 0.5 - q.point.x, dy = y + 0.5 - q.point.y;
            if (dx * dx + dy * dy <= r2) {
                found = c;
                return true;
            }
        } else if (c == q.target && octile) {
            found = c;
            return true;
        }
        if (q.goal == eGoal::Nearest) {
            const double dx = x + 0.5 - q.point.x, dy = y + 0.5 - q.point.y;
            const double d = dx * dx + dy * dy;
            if (nearest < 0 || d < nearestDistance || (d == nearestDistance && c < nearest)) {
                nearest = c;
                nearestDistance = d;
            }
        }
        const double g = m_nodes[static_cast<size_t>(c)].g;
        const bool inner = x > 0 && y > 0 && x < nx - 1 && y < ny - 1;
        for (int k = 0; k < 8; ++k) {
            const int dx = DX[k], dy = DY[k];
            const int xx = x + dx, yy = y + dy;
            if (!inner && (xx < 0 || yy < 0 || xx >= nx || yy >= ny)) continue;
            const int m = c + dy * nx + dx;
            if (blocked[m]) continue;
            const bool diagonal = dx != 0 && dy != 0;
            if (diagonal && (blocked[c + dx] || blocked[c + dy * nx])) continue;
            const eNode& next = m_nodes[static_cast<size_t>(m)];
            if (next.state == m_closed) continue;
            const double ng = g + (diagonal ? SQRT2 : 1.0);
            if (next.state == m_seen && ng >= next.g) continue;
            Reach(m, ng, heuristic(xx, yy), c);
        }
    }
    found = q.goal == eGoal::Nearest ? nearest : -1;
    return found >= 0;
}

bool eGridSearch::Run(const uint8_t* blocked, int nx, int ny, const eQuery& q, std::vector<int>& cells, double& cost) {
    cells.clear();
    cost = 0.0;
    m_expanded = 0;
    const int n = nx * ny;
    if (q.start < 0 || q.start >= n) return false;
    const bool targetInGrid = q.goal != eGoal::Inside && q.target >= 0 && q.target < n;
    if (q.goal == eGoal::Exact && (!targetInGrid || (q.target != q.start && blocked[q.target]))) return false;
    const bool freeTarget = targetInGrid && (!blocked[q.target] || q.target == q.start);
    int found = -1;
    // A nearest goal not reached is the reached cell nearest the target: the plain search sees
    // every reachable cell and names it.
    const bool reached = freeTarget ? RunJumps(blocked, nx, ny, q, found) || (q.goal == eGoal::Nearest && RunAstar(blocked, nx, ny, q, found))
                                    : RunAstar(blocked, nx, ny, q, found);
    if (!reached) return false;
    // The parents are a cell apart (plain search) or a run apart (jumps): fill the runs in.
    for (int c = found; c >= 0;) {
        const int parent = m_nodes[static_cast<size_t>(c)].parent;
        cells.push_back(c);
        if (parent < 0) break;
        const int sx = Sign(parent % nx - c % nx), sy = Sign(parent / nx - c / nx);
        for (int between = c + sy * nx + sx; between != parent; between += sy * nx + sx) cells.push_back(between);
        c = parent;
    }
    std::reverse(cells.begin(), cells.end());
    // Step by step from the start, as the plain search adds them up.
    for (size_t i = 1; i < cells.size(); ++i) cost += cells[i] % nx != cells[i - 1] % nx && cells[i] / nx != cells[i - 1] / nx ? SQRT2 : 1.0;
    return true;
}

}  // namespace xPather
