/*
 * Keeps which cells of the map are blocked, by terrain or by entities, and answers from that which
 * cells a mover of a given radius cannot enter. Setup comes first and fixes the cell indices used
 * everywhere else. Changes to terrain or obstacles raise a shared version number; Layer compares
 * it with the version of its cached result and recomputes only when they differ. Cause searches
 * the raw cells directly and needs no layer.
 */
#include "engine/pather/Grid.h"

#include <algorithm>
#include <cmath>

namespace xPather {

int64_t ePathGrid::SideCells(float length, float cell) {
    if (!(cell > 0.0f) || !std::isfinite(cell) || !std::isfinite(length) || length <= 0.0f) return 0;
    // The small subtraction keeps rounding noise from adding a cell: a quotient of 10.0000005
    // gives 10, while 10.2 gives 11.
    const double n = std::ceil(static_cast<double>(length) / cell - 1e-6);
    // Converting a double too large for the integer is undefined, so big counts become MAX_CELLS +
    // 1, which Fits still refuses.
    return n > static_cast<double>(MAX_CELLS) ? MAX_CELLS + 1 : static_cast<int64_t>(n);
}

bool ePathGrid::Fits(float x0, float y0, float x1, float y1, float cell) {
    const int64_t nx = SideCells(x1 - x0, cell);
    const int64_t ny = SideCells(y1 - y0, cell);
    // The side limits are tested before the product, which therefore cannot overflow.
    return nx > 0 && ny > 0 && nx <= MAX_SIDE && ny <= MAX_SIDE && nx * ny <= MAX_CELLS;
}

bool ePathGrid::Setup(float x0, float y0, float x1, float y1, float cell) {
    // Obstacles hold cell indices of the old grid, which mean nothing in the new one, so they go
    // even when the new bounds are refused.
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
    // The range is tested while still in double, so a far-off point never overflows the int casts.
    // The upper edges are outside: with origin 0, cell 0.5 and 10 columns, x = 5.0 gives column 10
    // and so -1.
    if (fx < 0 || fy < 0 || fx >= m_nx || fy >= m_ny) return -1;
    return static_cast<int>(fy) * m_nx + static_cast<int>(fx);
}

Vec2 ePathGrid::Centre(int index) const {
    return {m_origin.x + (static_cast<float>(X(index)) + 0.5f) * m_cell,
            m_origin.y + (static_cast<float>(Y(index)) + 0.5f) * m_cell};
}

void ePathGrid::SetTerrain(int index, uint8_t bits) {
    // Writing the same bits again leaves the version alone, so cached layers stay valid.
    if (m_terrain[static_cast<size_t>(index)] == bits) return;
    m_terrain[static_cast<size_t>(index)] = bits;
    ++m_version;
}

void ePathGrid::SetObstacle(uint16_t entity, std::vector<int> cells) {
    // Old and new cells are both restamped: the old ones may pass to another entity or become
    // free. The copy is taken before the list is moved away. Cells must be indices inside the
    // present grid, as they serve directly as offsets into m_owner.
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
    // The list is moved out first because the erase destroys it; restamping after the erase keeps
    // the dropped entity from claiming its cells again.
    const std::vector<int> touched = std::move(it->second);
    m_obstacles.erase(it);
    RestampOwners(touched);
}

// Clears the given cells, then lets the remaining obstacles claim them again. If entities 3 and 7
// both cover a cell, 3 owns it; once 3 is dropped, 7 does. Every obstacle's list is walked, so the
// cost grows with all of them.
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

// Entry dj is the half width of the rows dj away. Radius 1.0 with cell 0.5 gives r = 2 and the
// result {2, 2, 2}: a block of 5 by 5 cells, since a cell 3 away has a gap of exactly 2, which is
// not below r.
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

// The reference points into the cache: a later call can refill or discard that layer, so use it
// before asking for another radius or changing the grid.
const std::vector<uint8_t>& ePathGrid::Layer(float radius) const {
    auto found = m_layers.find(radius);
    if (found != m_layers.end() && found->second.version == m_version) return found->second.cells;
    // A bounded number of radii is kept; the others are worked out again when asked.
    if (found == m_layers.end() && m_layers.size() >= MAX_LAYERS) m_layers.clear();
    eLayer& layer = m_layers[radius];
    layer.version = m_version;
    const size_t n = static_cast<size_t>(Cells());
    layer.cells.assign(n, 0);
    for (size_t i = 0; i < n; ++i) layer.cells[i] = m_terrain[i] != 0 || m_owner[i] != NO_OWNER ? 1 : 0;
    if (!(radius > 0.0f) || n == 0) return layer.cells;

    // The gap from a cell to the blocked ones is its distance, centre to centre, from the blocked
    // cells grown by one cell all round. That distance (squared, in cells) comes from an exact
    // distance transform - columns, then the lower envelope of parabolas along rows - whatever
    // the radius.
    const int nx = m_nx, ny = m_ny;
    // A separate buffer is needed: growing in place would let fresh marks spread further during
    // the same scan.
    std::vector<uint8_t> grown(n, 0);
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            if (!layer.cells[static_cast<size_t>(y) * nx + x]) continue;
            for (int yy = std::max(0, y - 1); yy <= std::min(ny - 1, y + 1); ++yy)
                for (int xx = std::max(0, x - 1); xx <= std::min(nx - 1, x + 1); ++xx) grown[static_cast<size_t>(yy) * nx + xx] = 1;
        }
    }
    constexpr uint32_t FAR = 0xFFFFFFFF;
    // After the downward and upward passes a column is either finite in every row or, having no
    // grown cell, FAR throughout.
    std::vector<uint32_t> column(n, FAR);  // squared distance along the column to a grown cell
    for (int x = 0; x < nx; ++x) {
        int last = -1;
        for (int y = 0; y < ny; ++y) {
            const size_t i = static_cast<size_t>(y) * nx + x;
            if (grown[i]) last = y;
            if (last >= 0) column[i] = static_cast<uint32_t>((y - last) * (y - last));
        }
        last = -1;
        for (int y = ny - 1; y >= 0; --y) {
            const size_t i = static_cast<size_t>(y) * nx + x;
            if (grown[i]) last = y;
            if (last >= 0) column[i] = std::min(column[i], static_cast<uint32_t>((last - y) * (last - y)));
        }
    }
    const double limit = static_cast<double>(radius) / m_cell * (static_cast<double>(radius) / m_cell);
    // v lists the columns whose parabolas form the lower envelope, left to right; z[k] is where
    // v[k] starts to be the lowest.
    std::vector<int> v(static_cast<size_t>(nx));
    std::vector<double> z(static_cast<size_t>(nx) + 1);
    for (int y = 0; y < ny; ++y) {
        const uint32_t* f = column.data() + static_cast<size_t>(y) * nx;
        uint8_t* out = layer.cells.data() + static_cast<size_t>(y) * nx;
        // The parabolas of the cells with a finite value; none: nothing in reach on this row.
        int k = -1;
        for (int q = 0; q < nx; ++q) {
            if (f[q] == FAR) continue;
            const double fq = static_cast<double>(f[q]) + static_cast<double>(q) * q;
            while (k >= 0) {
                const int p = v[static_cast<size_t>(k)];
                // Where the parabola of q drops below that of p. With p = 0, q = 4 and both values
                // 0, s = 16 / 8 = 2, the midpoint.
                const double s = (fq - (static_cast<double>(f[p]) + static_cast<double>(p) * p)) / (2.0 * (q - p));
                if (s > z[static_cast<size_t>(k)]) {
                    ++k;
                    v[static_cast<size_t>(k)] = q;
                    z[static_cast<size_t>(k)] = s;
                    break;
                }
                // The new parabola takes over before p's own stretch begins, so p is lowest
                // nowhere and is dropped.
                --k;
            }
            // Reached only for the row's first finite column: its start of -INFINITY lies below
            // every later crossing, so it is never popped without a stop.
            if (k < 0) {
                k = 0;
                v[0] = q;
                z[0] = -INFINITY;
            }
        }
        if (k < 0) continue;
        // j only moves forward as x rises, which keeps the row linear in its cells.
        int j = 0;
        for (int x = 0; x < nx; ++x) {
            while (j < k && z[static_cast<size_t>(j) + 1] < x) ++j;
            const int p = v[static_cast<size_t>(j)];
            const double d = static_cast<double>(x - p) * (x - p) + f[p];
            // Strictly less, so a gap equal to the radius stays free: with radius 1.0 and cell 0.5
            // the limit is 4, and a cell 3 columns from a lone blocked one has d = 4. Raw-blocked
            // cells keep the 1 set earlier.
            if (d < limit) out[x] = 1;
        }
    }
    return layer.cells;
}

// Scans only the window that Reach gives, with the same gap measure as the layer. Gives -1 off the
// grid or when nothing blocked is in reach.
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
            // Touching cells, diagonal ones too, have gap 0, so among several blocked neighbours
            // the lowest index is named.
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
