#pragma once
// A straight path from one point to another: its expected cost is the passage cost of the move.
#include "engine/geometry/Vec3.h"
#include "engine/pather/Handle.h"
#include "engine/pather/Queries.h"

namespace xPather {

class ePath;

class eLinearPath {
public:
    eLinearPath(const eHandle& handle, const Vec3& from, const Vec3& to) : m_handle(handle), m_from(from), m_to(to) {}
    // PassageCost of the move; the blockage, when one stops it, is kept (Blockage()).
    float ExpectedCost();
    // The two waypoints (goal first) and the cost; false when the move is impassable.
    bool GetPath(float& cost, ePath& path);
    const eBlockage& Blockage() const { return m_blockage; }

private:
    eHandle m_handle;
    Vec3 m_from;
    Vec3 m_to;
    eBlockage m_blockage;
};

}  // namespace xPather
