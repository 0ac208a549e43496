#pragma once
// A line against an axis-aligned box: whether it meets the box and where it enters and leaves it,
// as multiples t of the line's direction from its origin (origin + t * direction). Only t >= 0
// counts: a line starting inside the box enters at 0.
//
//     xGeometry::eBox3RayIsector isector(line, mapBox);
//     if (isector.IsIntersect()) edge = line.origin + line.direction * isector.Exit();
#include "engine/geometry/Box3.h"
#include "engine/geometry/Line.h"

namespace xGeometry {

class eBox3RayIsector {
public:
    eBox3RayIsector(const eLine& line, const eBox3& box);

    bool IsIntersect() const { return m_hit; }
    // Where the line enters the box (0 when it starts inside); meaningful when IsIntersect.
    float Enter() const { return m_enter; }
    // Where it leaves the box.
    float Exit() const { return m_exit; }

private:
    bool m_hit = false;
    float m_enter = 0.0f;
    float m_exit = 0.0f;
};

}  // namespace xGeometry
