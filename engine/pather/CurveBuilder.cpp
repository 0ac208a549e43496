/*
 * Rounds the corners of a waypoint path with arcs and tests those arcs against blocked positions.
 * BuildRotors has to run before CheckPassability, which answers true when there are no arcs.
 */
#include "engine/pather/CurveBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/pather/Pather.h"
#include "engine/pather/Queries.h"

namespace xPather::xTrajectory {

float eRotor::Length() const { return radius * std::abs(sweep); }

Vec2 eRotor::At(float fraction) const {
    const float a = angle + sweep * fraction;
    return centre + Vec2(std::cos(a), std::sin(a)) * radius;
}

void eCurveBuilder::BuildRotors() {
    m_rotors.clear();
    for (size_t i = 1; i + 1 < m_points.size(); ++i) {
        const Vec2 in = m_points[i] - m_points[i - 1];
        const Vec2 out = m_points[i + 1] - m_points[i];
        const float lin = in.Length();
        const float lout = out.Length();
        if (lin <= 0.0f || lout <= 0.0f) continue;
        const Vec2 d1 = in / lin;
        const Vec2 d2 = out / lout;
        // Rounding can push the dot product just past 1, where acos would give NaN; hence the
        // clamp.
        const float turn = std::acos(std::clamp(d1.Dot(d2), -1.0f, 1.0f));
        // Straight on needs no arc, and near a full reversal the tangent below grows without
        // limit.
        if (turn < 1e-4f || turn > 3.1414f) continue;
        const float side = d1.x * d2.y - d1.y * d2.x > 0.0f ? 1.0f : -1.0f;
        const float half = std::tan(turn * 0.5f);
        // Half the shorter segment caps the tangent length, so neighbouring arcs cannot overlap: a
        // right angle (half = 1) between segments of 2 and 4 gets a radius of at most 1.
        const float radius = std::min(m_turn, 0.5f * std::min(lin, lout) / half);
        const float t = radius * half;
        eRotor r;
        r.corner = m_points[i];
        r.radius = radius;
        r.begin = m_points[i] - d1 * t;
        r.end = m_points[i] + d2 * t;
        r.centre = r.begin + Vec2(-d1.y, d1.x) * (side * radius);
        const Vec2 from = r.begin - r.centre;
        r.angle = std::atan2(from.y, from.x);
        r.sweep = side * turn;
        m_rotors.push_back(r);
    }
}

bool eCurveBuilder::CheckPassability(const eHandle& handle) const {
    float step = m_quarter > 0.0f ? m_quarter : DEFAULT_TURN_RADIUS * 0.25f;
    if (ePather* pather = ePather::Get()) step = std::min(step, pather->Grid().Cell() * 0.25f);
    for (const eRotor& r : m_rotors) {
        // At least one interval, so both ends of even a tiny arc are tested.
        const int samples = std::max(1, static_cast<int>(std::ceil(r.Length() / step)));
        for (int i = 0; i <= samples; ++i) {
            if (IsPositionBlocked(handle, Vec3(r.At(static_cast<float>(i) / samples), 0.0f))) return false;
        }
    }
    return true;
}

}  // namespace xPather::xTrajectory
