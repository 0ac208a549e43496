#pragma once
// The search over a grid of blocked bytes: the least-cost way over the 8 neighbours of a cell,
// without cutting corners (a diagonal step needs both cells beside it free), costs 1 and √2 a step,
// the octile distance as heuristic, the open cell of the lowest estimate taken first. Towards a
// free target cell it is a jump-point search (JumpPointSearch.cpp): straight and diagonal runs are
// scanned without opening their cells, only the cells where a way may turn are opened, and the
// cells between are filled in along the runs. Area goals, blocked targets and a nearest goal that
// cannot be reached go through plain A* over every neighbour, which sees every reachable cell.
// Estimates are compared to 30 bits of their mantissa (about 1e-9 of their size), so that two
// ways of one length summed in another order tie as they should; among equal estimates the cell
// with less way to go (the heuristic to 14 bits of its float) goes first, then the lower cell
// index. The start cell may itself be blocked (an agent may stand where its profile no longer
// fits); every other cell of a path is free. Nothing is remembered between searches except
// scratch memory, so an answer depends only on the cells and the query.
#include <cstdint>
#include <vector>

#include "engine/geometry/Vec2.h"

namespace xPather {

class eGridSearch {
public:
    enum class eGoal {
        Exact,    // the target cell, or nothing
        Nearest,  // the target cell, else the reached cell nearest the target (ties: lower index)
        Inside,   // any free cell whose centre lies within `radius` cells of the target point
    };
    struct eQuery {
        int start = -1;
        eGoal goal = eGoal::Exact;
        int target = -1;  // Exact, Nearest: the target cell
        Vec2 point;       // Inside, Nearest: the target in cell units (cell x + 0.5 is a centre)
        float radius = 0.0f;
    };

    // Cells from start to goal (both included) and the cost in steps; false when none.
    bool Run(const uint8_t* blocked, int nx, int ny, const eQuery& query, std::vector<int>& cells, double& cost);
    // Cells taken from the open list by the last search (for jumps: the turns, not the cells between).
    int Expanded() const { return m_expanded; }

    // An open cell: its estimate (the double's bits above its 22 lowest) with, in those 22 bits,
    // the way still to go, coarsely (so the cell come farther wins a tie), then the cell.
    struct eOpen {
        uint64_t key;
        int cell;
    };

private:
    static constexpr double SQRT2 = 1.4142135623730951;
    static double Octile(int dx, int dy);
    static uint64_t Key(double g, double h);

    // Each a search to its goal cell (`found`); the path is then read from the parents.
    bool RunAstar(const uint8_t* blocked, int nx, int ny, const eQuery& query, int& found);
    bool RunJumps(const uint8_t* blocked, int nx, int ny, const eQuery& query, int& found);
    // Fresh marks for a search over n cells, an empty open list.
    void Begin(int n);
    // The cell reached by a way of cost g from `parent`: opened, or opened again with the shorter
    // way when it had a longer one; a closed cell or a way no shorter is left alone.
    void Reach(int cell, double g, double h, int parent);
    // As Reach, but the cell is not queued (the caller goes on from it at once); false when it
    // is closed or has a way no longer.
    bool Settle(int cell, double g, int parent);
    // The open cell of the least key, closed.
    int Close();

    // Per cell, together so that a look at a cell costs one memory access.
    struct eNode {
        double g;
        int parent;
        uint32_t state;  // 2 × generation: reached in it; + 1: closed
    };
    // The open cells in a 4-ary heap. A cell reached again by a shorter way is added once more;
    // its older entry comes out later and is passed over, the cell being closed by then.
    void HeapUp(size_t i);
    void PopFront();
    std::vector<eNode> m_nodes;
    std::vector<eOpen> m_heap;
    eOpen m_next{};  // the least entry offered since the last close, when m_hasNext
    bool m_hasNext = false;
    uint32_t m_generation = 0;
    uint32_t m_seen = 0;    // the marks of this search
    uint32_t m_closed = 0;
    int m_expanded = 0;
};

}  // namespace xPather
