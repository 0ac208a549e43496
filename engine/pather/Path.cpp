/*
 * Measures and joins waypoint lists that run from goal to start.
 */
#include "engine/pather/Path.h"

namespace xPather {

float ePath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < m_points.size(); ++i) length += (m_points[i] - m_points[i - 1]).Length();
    return length;
}

void ePath::Add(const Vec3& point, int index) {
    if (index < 0 || index > Count()) {
        m_points.push_back(point);
    } else {
        m_points.insert(m_points.begin() + index, point);
    }
}

void ePath::Attach(const ePath& next) {
    if (next.m_points.empty()) return;
    std::vector<Vec3> joined = next.m_points;
    size_t from = 0;
    // This path's goal is dropped when it equals the other's start: [B, A] with [C, B] attached
    // becomes [C, B, A]. Only an exactly equal point counts as shared.
    if (!m_points.empty() && joined.back() == m_points.front()) from = 1;
    joined.insert(joined.end(), m_points.begin() + static_cast<long>(from), m_points.end());
    m_points = std::move(joined);
}

}  // namespace xPather
