#pragma once
// The search over a grid of blocked bytes: A* over the 8 neighbours of a cell, without cutting
// corners (a diagonal step needs both cells beside it free), costs 1 and √2 a step, the octile
// distance as heuristic, the open cell of the lowest estimate taken first. Estimates are compared
// to 30 bits of their mantissa (about 1e-9 of their size), so that two ways of one length summed
// in another order tie as they should; among equal estimates the cell with less way to go (the
// heuristic to 14 bits of its float) goes first, then the lower cell index. The start cell may
// itself be blocked (an agent may stand where its profile no longer fits); every other cell of a
// path is free. Nothing is remembered between searches except scratch memory, so an answer
// depends only on the cells and the query.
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
    // Cells expanded by the last search.
    int Expanded() const { return m_expanded; }

    // An open cell: its estimate (the double's bits above its 22 lowest) with, in those 22 bits,
    // the way still to go, coarsely (so the cell come farther wins a tie), then the cell.
    struct eOpen {
        uint64_t key;
        int cell;
    };

private:
    // Per cell, together so that a neighbour costs one memory access.
    struct eNode {
        double g;
        int parent;
        uint32_t state;  // 2 × generation: reached in it; + 1: expanded
    };
    // The open cells in a 4-ary heap whose entries know their place, so a cell reached again by a
    // shorter way moves up instead of being added twice.
    void HeapUp(size_t i);
    void HeapDown(size_t i);
    std::vector<eNode> m_nodes;
    std::vector<int> m_slots;  // each open cell's place in the heap (apart: the heap moves them often)
    std::vector<eOpen> m_heap;
    uint32_t m_generation = 0;
    int m_expanded = 0;
};

}  // namespace xPather
