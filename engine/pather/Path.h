#pragma once
// A found path: waypoints stored goal first, start last, with the handle it was found for.
#include <vector>

#include "engine/geometry/Vec3.h"
#include "engine/pather/Handle.h"

namespace xPather {

class ePath {
public:
    void Clear() { m_points.clear(); }
    // At least two waypoints (a start and a goal).
    bool IsValid() const { return m_points.size() >= 2; }
    // The length along the waypoints.
    float Length() const;
    int Count() const { return static_cast<int>(m_points.size()); }
    // Goal first.
    const Vec3& Point(int index) const { return m_points[static_cast<size_t>(index)]; }
    const std::vector<Vec3>& Points() const { return m_points; }
    const Vec3& Goal() const { return m_points.front(); }
    const Vec3& Start() const { return m_points.back(); }
    // Inserts a waypoint before `index` (-1: after the last, on the start's side).
    void Add(const Vec3& point, int index = -1);
    // The other path goes on from this one's goal: its waypoints come before these (a waypoint
    // they share is kept once).
    void Attach(const ePath& next);
    void Setup(const eHandle& handle, int = 0) { m_handle = handle; }
    const eHandle& Handle() const { return m_handle; }

private:
    std::vector<Vec3> m_points;
    eHandle m_handle;
};

}  // namespace xPather
