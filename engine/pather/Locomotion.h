#pragma once
// The walkable path of a mover: segments (lines and arcs) one after another, and a controller
// that runs along them. A corner is a joint where the direction changes (more than a thousandth
// of a radian); MoveToEnd stops at the next corner or the end, so a mover turns there.
#include <vector>

#include "engine/geometry/Vec2.h"

namespace xPather {

namespace xTrajectory {
class eCurveBuilder;
}

namespace xLocomotion {

class eTask {
public:
    static eTask Line(const Vec2& from, const Vec2& to);
    static eTask Curve(const Vec2& centre, float radius, float angle, float sweep);
    bool IsCurve() const { return m_curve; }
    float Length() const;
    // At a distance along the segment (kept within it).
    Vec2 Position(float distance) const;
    Vec2 Tangent(float distance) const;
    // What made the segment (a saved walk keeps it): a line's ends, a curve's centre, radius,
    // start angle and sweep.
    const Vec2& From() const { return m_from; }
    const Vec2& To() const { return m_to; }
    const Vec2& Centre() const { return m_centre; }
    float Radius() const { return m_radius; }
    float Angle() const { return m_angle; }
    float Sweep() const { return m_sweep; }

private:
    bool m_curve = false;
    Vec2 m_from, m_to;
    Vec2 m_centre;
    float m_radius = 0.0f, m_angle = 0.0f, m_sweep = 0.0f;
};

class ePath {
public:
    // Lines between the builder's rotors and the rotors' arcs, from the first waypoint to the last.
    void Create(const xTrajectory::eCurveBuilder& builder);
    // A line before the task at `index` (past the end: appended).
    void InsertLine(int index, const Vec2& from, const Vec2& to);
    // Works out the lengths (after the tasks changed).
    void Build();
    void ClearTasks();
    // Appends a segment (a saved walk read back); Build afterwards.
    void AddTask(const eTask& task) { m_tasks.push_back(task); }
    const std::vector<eTask>& Tasks() const { return m_tasks; }
    float TaskLength(int index) const { return m_tasks[static_cast<size_t>(index)].Length(); }
    float TotalLength() const { return m_total; }

private:
    std::vector<eTask> m_tasks;
    float m_total = 0.0f;
};

class eController {
public:
    void Init(const ePath* path);
    // Back where a saved walk stood: on `path`, `at` into task `task`, `travelled` so far. False
    // (and the controller on the path's start) when the task is not one of the path's or a number
    // is negative or not finite.
    bool Restore(const ePath* path, int task, float at, float travelled);
    bool IsValid() const { return m_path && !m_path->Tasks().empty(); }
    bool IsEnd() const;
    // At the end of a task whose next one starts in another direction.
    bool IsCorner() const;
    bool IsStop() const { return IsEnd(); }
    // Moves on by up to `distance`, stopping at the next corner or the end; answers the distance moved.
    float MoveToEnd(float distance);
    Vec2 GetPosition() const;
    Vec2 GetTangent() const;
    int TaskIndex() const { return m_task; }
    float TaskParameter() const { return m_at; }
    float TotalLength() const { return m_path ? m_path->TotalLength() : 0.0f; }
    float Travelled() const { return m_travelled; }

private:
    const ePath* m_path = nullptr;
    int m_task = 0;
    float m_at = 0.0f;
    float m_travelled = 0.0f;
};

}  // namespace xLocomotion
}  // namespace xPather
