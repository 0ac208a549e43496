/*
 * Turns a curve builder's waypoints and rotors into a chain of lines and arcs, and walks that
 * chain by distance. ePath holds the tasks and their summed length; the controller holds a pointer
 * to the path, a task index and a distance into that task, which MoveToEnd advances and
 * GetPosition and GetTangent turn into a place and a direction. The path must outlive its use by
 * the controller, and after a change of its tasks the index and distance may refer to another
 * segment until Init or Restore is called.
 */
#include "engine/pather/Locomotion.h"

#include <algorithm>
#include <cmath>

#include "engine/pather/CurveBuilder.h"

namespace xPather::xLocomotion {

eTask eTask::Line(const Vec2& from, const Vec2& to) {
    eTask t;
    t.m_from = from;
    t.m_to = to;
    return t;
}

eTask eTask::Curve(const Vec2& centre, float radius, float angle, float sweep) {
    eTask t;
    t.m_curve = true;
    t.m_centre = centre;
    t.m_radius = radius;
    t.m_angle = angle;
    t.m_sweep = sweep;
    return t;
}

// The sweep is signed and in radians: radius 2 with a sweep of -1.5 is 3 long.
float eTask::Length() const { return m_curve ? m_radius * std::abs(m_sweep) : (m_to - m_from).Length(); }

Vec2 eTask::Position(float distance) const {
    const float length = Length();
    // A segment of no length stays at its start instead of dividing by zero.
    const float f = length > 0.0f ? std::clamp(distance / length, 0.0f, 1.0f) : 0.0f;
    if (!m_curve) return m_from + (m_to - m_from) * f;
    const float a = m_angle + m_sweep * f;
    return m_centre + Vec2(std::cos(a), std::sin(a)) * m_radius;
}

Vec2 eTask::Tangent(float distance) const {
    if (!m_curve) return (m_to - m_from).Normalized();
    const float length = Length();
    const float f = length > 0.0f ? std::clamp(distance / length, 0.0f, 1.0f) : 0.0f;
    const float a = m_angle + m_sweep * f;
    // The vector below points towards growing angles, so a negative sweep turns it round: at angle
    // 0 the mover heads along +y or -y.
    const float s = m_sweep >= 0.0f ? 1.0f : -1.0f;
    return Vec2(-std::sin(a), std::cos(a)) * s;
}

void ePath::Create(const xTrajectory::eCurveBuilder& builder) {
    ClearTasks();
    const auto& points = builder.Waypoints();
    if (points.size() < 2) return;
    Vec2 at = points.front();
    for (const xTrajectory::eRotor& r : builder.Rotors()) {
        // No line is laid where a rotor begins exactly at the end of the one before, as a line
        // without length has no direction for the corner test.
        if ((r.begin - at).Length() > 0.0f) m_tasks.push_back(eTask::Line(at, r.begin));
        m_tasks.push_back(eTask::Curve(r.centre, r.radius, r.angle, r.sweep));
        at = r.end;
    }
    if ((points.back() - at).Length() > 0.0f) m_tasks.push_back(eTask::Line(at, points.back()));
    Build();
}

// The total length is left as it was, so Build has to follow.
void ePath::InsertLine(int index, const Vec2& from, const Vec2& to) {
    if (index < 0 || index >= static_cast<int>(m_tasks.size())) {
        m_tasks.push_back(eTask::Line(from, to));
    } else {
        m_tasks.insert(m_tasks.begin() + index, eTask::Line(from, to));
    }
}

void ePath::Build() {
    m_total = 0.0f;
    for (const eTask& t : m_tasks) m_total += t.Length();
}

void ePath::ClearTasks() {
    m_tasks.clear();
    m_total = 0.0f;
}

void eController::Init(const ePath* path) {
    m_path = path;
    m_task = 0;
    m_at = 0.0f;
    m_travelled = 0.0f;
}

bool eController::Restore(const ePath* path, int task, float at, float travelled) {
    // Done before the checks, so that each refusal below leaves the controller at the path's
    // start.
    Init(path);
    if (!path || task < 0 || task >= static_cast<int>(path->Tasks().size())) return false;
    if (!std::isfinite(at) || !std::isfinite(travelled) || at < 0.0f || travelled < 0.0f) return false;
    m_task = task;
    m_at = at;
    m_travelled = travelled;
    return true;
}

bool eController::IsEnd() const {
    if (!IsValid()) return true;
    const int last = static_cast<int>(m_path->Tasks().size()) - 1;
    return m_task == last && m_at >= m_path->TaskLength(last);
}

bool eController::IsCorner() const {
    if (!IsValid() || IsEnd()) return false;
    const auto& tasks = m_path->Tasks();
    if (m_task + 1 >= static_cast<int>(tasks.size()) || m_at < tasks[static_cast<size_t>(m_task)].Length()) return false;
    const Vec2 a = tasks[static_cast<size_t>(m_task)].Tangent(m_at);
    const Vec2 b = tasks[static_cast<size_t>(m_task) + 1].Tangent(0.0f);
    // Rounding can bring the dot product of two unit vectors slightly above 1, where acos gives
    // NaN, hence the clamp.
    return std::acos(std::clamp(a.Dot(b), -1.0f, 1.0f)) > 1e-3f;
}

float eController::MoveToEnd(float distance) {
    if (!IsValid() || !(distance > 0.0f)) return 0.0f;
    const auto& tasks = m_path->Tasks();
    float moved = 0.0f;
    while (moved < distance) {
        const float length = tasks[static_cast<size_t>(m_task)].Length();
        if (m_at >= length) {
            if (m_task + 1 >= static_cast<int>(tasks.size())) break;   // the end
            // Only a corner reached within this call stops the move; one the call starts at is
            // passed, or the mover would never leave it. With lines of 3 and 4 at a right angle,
            // MoveToEnd(5) answers 3, and the next MoveToEnd(5) answers 4.
            if (moved > 0.0f && IsCorner()) break;                     // reached a corner
            ++m_task;
            m_at = 0.0f;
            continue;
        }
        const float step = std::min(length - m_at, distance - moved);
        m_at += step;
        moved += step;
    }
    m_travelled += moved;
    return moved;
}

Vec2 eController::GetPosition() const {
    return IsValid() ? m_path->Tasks()[static_cast<size_t>(m_task)].Position(m_at) : Vec2();
}

Vec2 eController::GetTangent() const {
    return IsValid() ? m_path->Tasks()[static_cast<size_t>(m_task)].Tangent(m_at) : Vec2();
}

}  // namespace xPather::xLocomotion
