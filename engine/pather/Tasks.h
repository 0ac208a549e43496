#pragma once
// Goals of a search (tasks). The game derives its own from ePointTask and overrides GetFullPath.
//
//     xPather::xTask::ePointExact exact(true, 100000.0f, {44, 32}, false);
//     xPather::ePath path;
//     if (exact.GetPath(handle, path, from)) ... path.Goal() ...
#include <memory>

#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"
#include "engine/pather/Handle.h"

namespace xPather {

class ePath;

namespace xTask {

class eGeneric {
public:
    virtual ~eGeneric() = default;
    // A path from `from` to the goal, goal first; false when there is none.
    virtual bool GetPath(const eHandle& handle, ePath& path, const Vec3& from) = 0;
    virtual std::unique_ptr<eGeneric> Clone() const = 0;
};

// A goal at a point. GetPath asks GetFullPath for the whole way from `from` to the target; the
// base's GetFullPath is the search to the target or, when it cannot be reached, to the reachable
// point nearest it.
class ePointTask : public eGeneric {
public:
    ePointTask() = default;
    ePointTask(bool flag, float limit, const Vec2& target) : m_flag(flag), m_limit(limit), m_target(target) {}
    bool GetPath(const eHandle& handle, ePath& path, const Vec3& from) override;
    virtual bool GetFullPath(const eHandle& handle, ePath& path, const Vec3& from, const Vec3& to);
    std::unique_ptr<eGeneric> Clone() const override { return std::make_unique<ePointTask>(*this); }

    const Vec2& Target() const { return m_target; }
    void Target(const Vec2& target) { m_target = target; }
    bool Flag() const { return m_flag; }
    float Limit() const { return m_limit; }

protected:
    bool m_flag = true;
    float m_limit = 100000.0f;
    Vec2 m_target;
};

// To the target, or the reachable point nearest it.
class ePoint : public ePointTask {
public:
    ePoint(bool flag, float limit, const Vec2& target, bool second = false)
        : ePointTask(flag, limit, target), m_second(second) {}
    std::unique_ptr<eGeneric> Clone() const override { return std::make_unique<ePoint>(*this); }
    bool Second() const { return m_second; }

private:
    bool m_second = false;
};

// Exactly to the target, or nothing.
class ePointExact : public ePointTask {
public:
    ePointExact(bool flag, float limit, const Vec2& target, bool = false) : ePointTask(flag, limit, target) {}
    bool GetFullPath(const eHandle& handle, ePath& path, const Vec3& from, const Vec3& to) override;
    std::unique_ptr<eGeneric> Clone() const override { return std::make_unique<ePointExact>(*this); }
};

// To any point inside a circle.
class eAreaInside {
public:
    static bool GetPath(const eHandle& handle, ePath& path, const Vec3& from, const xGeometry::eCircle2& area);
};

}  // namespace xTask

namespace xNetwork::xGoal {

// The network's point goal: the same grid search. With a task, the task answers.
class ePoint {
public:
    ePoint(const eHandle& handle, ePath& path, const Vec3& from, const Vec3& to, bool = true)
        : m_handle(handle), m_path(path), m_from(from), m_to(to) {}
    bool GetPath();
    xTask::ePointTask* task = nullptr;
    float precision = 0.01f;

private:
    eHandle m_handle;
    ePath& m_path;
    Vec3 m_from;
    Vec3 m_to;
};

}  // namespace xNetwork::xGoal

}  // namespace xPather
