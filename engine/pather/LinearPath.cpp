/*
 * Prices a straight move with PassageCost and, when the cost is below IMPASSABLE, writes it as a
 * two-point path.
 */
#include "engine/pather/LinearPath.h"

#include "engine/pather/Path.h"

namespace xPather {

float eLinearPath::ExpectedCost() { return PassageCost(m_handle, 0, m_from, m_to, &m_blockage); }

bool eLinearPath::GetPath(float& cost, ePath& path) {
    path.Clear();
    path.Setup(m_handle);
    // Set before the test, so a refused move still reports its cost, with the path left empty.
    cost = ExpectedCost();
    if (cost >= IMPASSABLE) return false;
    path.Add(m_to);
    path.Add(m_from);
    return true;
}

}  // namespace xPather
