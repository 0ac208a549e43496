#pragma once
// Turning curves round the corners of a path (xPather::xTrajectory::eCurveBuilder). Each inner
// waypoint gets a rotor: an arc of the turn radius tangent to the segments before and after it
// (the radius shrinks where a segment is too short to hold half of each arc). CheckPassability
// samples every arc a quarter radius apart - and never farther than a quarter of a cell - and
// fails when a sample is blocked for the handle's profile.
#include <vector>

#include "engine/geometry/Vec2.h"
#include "engine/pather/Handle.h"

namespace xPather::xTrajectory {

struct eRotor {
    Vec2 corner;   // the waypoint turned round
    Vec2 centre;
    float radius = 0.0f;
    Vec2 begin;    // where the arc leaves the segment before
    Vec2 end;      // where it meets the segment after
    float angle = 0.0f;  // of `begin` about the centre
    float sweep = 0.0f;  // signed: positive counter-clockwise
    float Length() const;
    Vec2 At(float fraction) const;
};

class eCurveBuilder {
public:
    static constexpr float DEFAULT_TURN_RADIUS = 1.3066f;
    // Waypoints in travel order (start first).
    eCurveBuilder(std::vector<Vec2> waypoints, float quarterRadius, float turnRadius)
        : m_points(std::move(waypoints)), m_quarter(quarterRadius), m_turn(turnRadius) {}

    // The mover's facing at the start (kept for the curves of the start).
    void DirectionAtStart(const Vec2& facing) { m_facing = facing; }
    const Vec2& StartDirection() const { return m_facing; }
    void BuildRotors();
    void CleanRotors() { m_rotors.clear(); }
    const std::vector<eRotor>& Rotors() const { return m_rotors; }
    const std::vector<Vec2>& Waypoints() const { return m_points; }
    bool CheckPassability(const eHandle& handle) const;

private:
    std::vector<Vec2> m_points;
    float m_quarter;
    float m_turn;
    Vec2 m_facing;
    std::vector<eRotor> m_rotors;
};

}  // namespace xPather::xTrajectory
