/*
 * Answers whether a point is blocked, whether a straight move passes and which way leads to a
 * goal, against the current scene's grid at the handle's radius. FindPath turns world points into
 * cells, runs the pather's shared search, then turns the cells back into points and drops those
 * that LineFree shows to be unneeded. Blocking is judged on the ground plane; heights are only
 * copied into the path.
 */
#include "engine/pather/Queries.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/World.h"
#include "engine/pather/Path.h"
#include "engine/pather/Pather.h"

namespace xPather {

namespace {

// Whether every cell the segment passes through is free (the start's own cell may be `allowed`).
// Where the segment meets a cell corner both cells beside it count.
bool LineFree(const ePathGrid& grid, const std::vector<uint8_t>& blocked, const Vec2& a, const Vec2& b, int allowed) {
    const double c = grid.Cell();
    const double ax = (a.x - grid.Origin().x) / c, ay = (a.y - grid.Origin().y) / c;
    const double bx = (b.x - grid.Origin().x) / c, by = (b.y - grid.Origin().y) / c;
    int x = static_cast<int>(std::floor(ax)), y = static_cast<int>(std::floor(ay));
    const int ex = static_cast<int>(std::floor(bx)), ey = static_cast<int>(std::floor(by));
    auto freeAt = [&](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= grid.Nx() || cy >= grid.Ny()) return false;
        const int i = cy * grid.Nx() + cx;
        return i == allowed || !blocked[static_cast<size_t>(i)];
    };
    const double dx = bx - ax, dy = by - ay;
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    // tx and ty are the fractions of the segment at which the next column and row border is met;
    // tdx and tdy are the fractions between borders. From ax 0.5 to bx 2.5, dx is 2, tx starts at
    // 0.25 and tdx is 0.5, so borders come at 0.25 and 0.75. An axis without movement gets
    // INFINITY, so the other one is stepped.
    const double tdx = dx != 0 ? 1.0 / std::abs(dx) : INFINITY;
    const double tdy = dy != 0 ? 1.0 / std::abs(dy) : INFINITY;
    double tx = dx != 0 ? ((sx > 0 ? x + 1 : x) - ax) / dx : INFINITY;
    double ty = dy != 0 ? ((sy > 0 ? y + 1 : y) - ay) / dy : INFINITY;
    // The end cell is at most the column difference plus the row difference away, and 2 steps are
    // spare. Should rounding carry the walk past it, this bound stops the loop and the line counts
    // as not free.
    const int steps = std::abs(ex - x) + std::abs(ey - y) + 2;
    for (int n = 0; n <= steps; ++n) {
        if (!freeAt(x, y)) return false;
        if (x == ex && y == ey) return true;
        if (std::abs(tx - ty) < 1e-9) {
            if (!freeAt(x + sx, y) || !freeAt(x, y + sy)) return false;
            x += sx;
            y += sy;
            tx += tdx;
            ty += tdy;
        } else if (tx < ty) {
            x += sx;
            tx += tdx;
        } else {
            y += sy;
            ty += tdy;
        }
    }
    return false;
}

}  // namespace

bool IsPositionBlocked(const eHandle& handle, const Vec3& point) {
    ePather* pather = ePather::Get();
    if (!pather) return false;
    const ePathGrid& grid = pather->Grid();
    // An empty grid blocks nothing, so it is answered before the lookup, where a negative cell
    // means blocked.
    if (grid.Cells() == 0) return false;
    const int cell = grid.CellOf(point.XY());
    return cell < 0 || grid.Blocked(handle.Radius(), cell);
}

float PassageCost(const eHandle& handle, int, const Vec3& from, const Vec3& to, eBlockage* blockage) {
    if (blockage) *blockage = {};
    const float length = (to.XY() - from.XY()).Length();
    ePather* pather = ePather::Get();
    if (!pather) return length;
    const ePathGrid& grid = pather->Grid();
    if (grid.Cells() == 0) return length;
    const float radius = handle.Radius();
    const float step = grid.Cell() * 0.25f;
    // With cells of 0.5 the step is 0.125, so a move of length 1 gives 8 samples and 9 tested
    // points, both ends included. The cap comes before the cast to keep the value within int. A
    // zero or non-finite length gives 0 samples, which tests one point without dividing by zero.
    const int samples = std::isfinite(length) ? static_cast<int>(std::min(std::ceil(length / step), 1e7f)) : 0;
    for (int i = 0; i <= samples; ++i) {
        const float t = samples == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(samples);
        const Vec2 p = from.XY() + (to.XY() - from.XY()) * t;
        const int cell = grid.CellOf(p);
        if (cell >= 0 && !grid.Blocked(radius, cell)) continue;
        if (blockage) {
            blockage->kind = eBlockage::TERRAIN;
            const int cause = grid.Cause(radius, cell);
            if (cause >= 0 && grid.Owner(cause) != ePathGrid::NO_OWNER) {
                blockage->kind = eBlockage::OBSTACLE;
                blockage->entity = xEntity::Find(eEntityObjectId(grid.Owner(cause)));
            }
        }
        return IMPASSABLE;
    }
    return length;
}

bool FindPath(const eHandle& handle, const Vec3& from, const Vec3& to, eGridSearch::eGoal goal, float radius, ePath& path) {
    path.Clear();
    path.Setup(handle);
    ePather* pather = ePather::Get();
    if (!pather) return false;
    const ePathGrid& grid = pather->Grid();
    const int start = grid.CellOf(from.XY());
    if (grid.Cells() == 0 || start < 0) return false;
    const float r = handle.Radius();
    const std::vector<uint8_t>& blocked = grid.Layer(r);
    eGridSearch::eQuery q;
    q.start = start;
    q.goal = goal;
    q.target = grid.CellOf(to.XY());
    // The search works in units of cells: with cells of 0.5 and the origin at 0, a target at (44,
    // 32) becomes (88, 64) and a radius of 2 becomes 4.
    q.point = (to.XY() - grid.Origin()) / grid.Cell();
    q.radius = radius / grid.Cell();
    std::vector<int> cells;
    double cost = 0.0;
    if (!pather->Search().Run(blocked.data(), grid.Nx(), grid.Ny(), q, cells, cost)) return false;

    // The exact target where it was reached; the cell's centre otherwise.
    std::vector<Vec2> points;
    points.push_back(from.XY());
    for (size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(grid.Centre(cells[i]));
    const int last = cells.back();
    const bool exactEnd = goal == eGridSearch::eGoal::Exact || (goal == eGridSearch::eGoal::Nearest && last == q.target) ||
                          (goal == eGridSearch::eGoal::Inside && grid.CellOf(to.XY()) == last);
    points.push_back(exactEnd ? to.XY() : grid.Centre(last));

    // Pulled straight: from each kept point, on to the farthest one still in a free line.
    std::vector<Vec2> kept{points.front()};
    size_t anchor = 0;
    while (anchor + 1 < points.size()) {
        // The next point is taken without a line test, so each round advances even when no longer
        // line is free. LineFree gets the start cell as allowed, so an agent standing in a blocked
        // cell can still have its first leg straightened.
        size_t next = anchor + 1;
        while (next + 1 < points.size() && LineFree(grid, blocked, points[anchor], points[next + 1], start)) ++next;
        kept.push_back(points[next]);
        anchor = next;
    }
    const float z = to.z;
    // Walked backwards because the path is stored goal first. The last point added is the start,
    // which keeps its own height; the others take the target's.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) path.Add(Vec3(*it, it == kept.rend() - 1 ? from.z : z));
    if (kept.size() == 1) path.Add(Vec3(kept.front(), from.z));
    return true;
}

}  // namespace xPather
