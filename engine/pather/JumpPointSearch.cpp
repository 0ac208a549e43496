// The jump-point search of eGridSearch towards a free target cell. Without corner cutting a way
// need turn only at a cell beside a blocked one (or at the target), so a run straight on or
// diagonally is scanned without opening its cells: a straight run stops at a cell where a
// neighbour to the side is free while the cell behind that neighbour is blocked (the neighbour's
// least way may then go through this cell); on a diagonal run, a cell where one of its two
// straight runs stops is a turn. The turns carry the cost of their whole runs, so the least cost
// is the one of A* over every neighbour; among ways of equal cost another may be taken.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/pather/GridSearch.h"

namespace xPather {

namespace {

// The blocked bytes with the scans over them; a cell off the grid counts as blocked.
class eJumpGrid {
public:
    eJumpGrid(const uint8_t* blocked, int nx, int ny, int target)
        : m_blocked(blocked), m_nx(nx), m_ny(ny), m_target(target) {}

    bool Free(int x, int y) const { return x >= 0 && y >= 0 && x < m_nx && y < m_ny && !m_blocked[y * m_nx + x]; }

    // Whether a diagonal step from (x, y) is open: the cell it reaches and both beside it free.
    bool DiagonalStep(int x, int y, int dx, int dy) const {
        const int xx = x + dx, yy = y + dy;
        if (static_cast<unsigned>(xx) >= static_cast<unsigned>(m_nx) || static_cast<unsigned>(yy) >= static_cast<unsigned>(m_ny))
            return false;
        const uint8_t* row = m_blocked + static_cast<ptrdiff_t>(y) * m_nx;
        const uint8_t* next = m_blocked + static_cast<ptrdiff_t>(yy) * m_nx;
        return (row[xx] | next[x] | next[xx]) == 0;
    }

    // From (x, y) along the row in step dx: the cell where the run stops, or -1. The tests of a
    // step are joined without jumps (which way they go is not predictable on a cluttered grid);
    // off the grid a side row is the row itself, its answer then masked.
    int Row(int x, int y, int dx) const {
        const uint8_t* row = m_blocked + static_cast<ptrdiff_t>(y) * m_nx;
        const bool hasUp = y > 0, hasDown = y < m_ny - 1;
        const uint8_t* up = hasUp ? row - m_nx : row;
        const uint8_t* down = hasDown ? row + m_nx : row;
        for (;;) {
            x += dx;
            if (x < 0 || x >= m_nx || row[x]) return -1;
            const int cell = y * m_nx + x;
            // x - dx is the cell come from, so it lies on the grid.
            const bool forced = (hasUp & !up[x] & (up[x - dx] != 0)) | (hasDown & !down[x] & (down[x - dx] != 0));
            if (forced | (cell == m_target)) return cell;
        }
    }

    // From (x, y) along the column in step dy.
    int Column(int x, int y, int dy) const {
        const bool hasLeft = x > 0, hasRight = x < m_nx - 1;
        const int left = hasLeft ? 1 : 0, right = hasRight ? 1 : 0;
        for (;;) {
            y += dy;
            if (y < 0 || y >= m_ny) return -1;
            const int cell = y * m_nx + x;
            if (m_blocked[cell]) return -1;
            const int behind = cell - dy * m_nx;
            const bool forced = (hasLeft & !m_blocked[cell - left] & (m_blocked[behind - left] != 0)) |
                                (hasRight & !m_blocked[cell + right] & (m_blocked[behind + right] != 0));
            if (forced | (cell == m_target)) return cell;
        }
    }

private:
    const uint8_t* m_blocked;
    int m_nx, m_ny, m_target;
};

int Direction(int v) { return (v > 0) - (v < 0); }

}  // namespace

bool eGridSearch::RunJumps(const uint8_t* blocked, int nx, int ny, const eQuery& q, int& found) {
    Begin(nx * ny);
    const eJumpGrid grid(blocked, nx, ny, q.target);
    const int tx = q.target % nx, ty = q.target / nx;
    // The cell `to` at the end of a straight or diagonal run from `from`, reached at cost g.
    auto reach = [&](int from, double g, int to) {
        if (to < 0) return;
        const int fx = from % nx, fy = from / nx, ux = to % nx, uy = to / nx;
        const int steps = std::max(std::abs(ux - fx), std::abs(uy - fy));
        const double step = ux != fx && uy != fy ? SQRT2 : 1.0;
        Reach(to, g + steps * step, Octile(ux - tx, uy - ty), from);
    };
    // Diagonally on from `from`. A cell where one of the straight runs stops is not queued: it
    // is settled at once (its way kept, its straight runs' ends reached) and the sweep goes on
    // from it, as its own turn would have gone on - most turns of a cluttered grid are such
    // cells, and each would otherwise pass through the open list.
    auto sweep = [&](int from, double g, int dx, int dy) {
        int x = from % nx, y = from / nx, steps = 0;
        for (;;) {
            if (!grid.DiagonalStep(x, y, dx, dy)) return;
            x += dx;
            y += dy;
            ++steps;
            const int cell = y * nx + x;
            if (cell == q.target) {
                reach(from, g, cell);
                return;
            }
            const int row = grid.Row(x, y, dx), column = grid.Column(x, y, dy);
            if (row < 0 && column < 0) continue;
            const double here = g + steps * SQRT2;
            if (!Settle(cell, here, from)) return;  // it has as short a way, which goes on from it
            reach(cell, here, row);
            reach(cell, here, column);
            from = cell;
            g = here;
            steps = 0;
        }
    };
    Reach(q.start, 0.0, Octile(q.start % nx - tx, q.start / nx - ty), -1);
    for (int c = Close(); c >= 0; c = Close()) {
        if (c == q.target) {
            found = c;
            return true;
        }
        const int x = c % nx, y = c / nx;
        const double g = m_nodes[static_cast<size_t>(c)].g;
        const int parent = m_nodes[static_cast<size_t>(c)].parent;
        if (parent < 0) {
            // The start: every way out.
            for (int d = -1; d <= 1; d += 2) {
                reach(c, g, grid.Row(x, y, d));
                reach(c, g, grid.Column(x, y, d));
                sweep(c, g, d, -1);
                sweep(c, g, d, 1);
            }
            continue;
        }
        const int dx = Direction(x - parent % nx), dy = Direction(y - parent / nx);
        if (dx != 0 && dy != 0) {
            reach(c, g, grid.Row(x, y, dx));
            reach(c, g, grid.Column(x, y, dy));
            sweep(c, g, dx, dy);
        } else if (dx != 0) {
            reach(c, g, grid.Row(x, y, dx));
            // A side is worth turning to only where the cell behind it is blocked: otherwise
            // the cell come from reaches it as cheaply.
            for (int side = -1; side <= 1; side += 2) {
                if (!grid.Free(x, y + side) || grid.Free(x - dx, y + side)) continue;
                sweep(c, g, dx, side);
                reach(c, g, grid.Column(x, y, side));
            }
        } else {
            reach(c, g, grid.Column(x, y, dy));
            for (int side = -1; side <= 1; side += 2) {
                if (!grid.Free(x + side, y) || grid.Free(x + side, y - dy)) continue;
                sweep(c, g, side, dy);
                reach(c, g, grid.Row(x, y, side));
            }
        }
    }
    return false;
}

}  // namespace xPather
