/*
 * Chooses and runs the search for a walk. FindPathTo picks between the circle, exact and
 * nearest-point searches; each of these empties the caller's path, fills it and answers with its
 * validity. The two smart goals share SearchSmart, which differs between them only in the plain
 * task it builds.
 */
#include "Game/AI/Chassis/PathGoals.h"

#include <cmath>

#include "engine/geometry/BoundingObject.h"
#include "engine/pather/Handle.h"
#include "engine/pather/Path.h"

namespace Game::AI::PathFinder {

namespace {

// The network goal answers through the task it is given; handing it this goal again would send
// the search back here for ever, so it gets the plain task of the same kind.
template <class Plain>
bool SearchSmart(const xPather::eHandle& handle, xPather::ePath& path, const Vec3& from, const Vec3& to) {
    Plain plain(true, 100000.0f, to.XY(), true);
    if (handle.PointTask()) {
        // The qualified name bypasses virtual dispatch, so the base search runs even if the plain
        // task overrides GetPath.
        plain.xPather::xTask::ePointTask::GetPath(handle, path, from);
    } else {
        xPather::xNetwork::xGoal::ePoint goal(handle, path, from, to, true);
        // The goal holds a pointer to this local, so the task has to outlive the GetPath call
        // below.
        goal.task = &plain;
        goal.precision = 0.01f;
        goal.GetPath();
    }
    return path.IsValid();
}

}  // namespace

bool ePointSmart::GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec3& from, const Vec3& to) {
    return SearchSmart<xPather::xTask::ePoint>(handle, path, from, to);
}

bool ePointExactSmart::GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec3& from,
                                   const Vec3& to) {
    return SearchSmart<xPather::xTask::ePointExact>(handle, path, from, to);
}

bool FindPathSmart(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, xPather::ePath& path) {
    path.Clear();
    ePointSmart goal(to.XY());
    goal.GetPath(handle, path, from);
    return path.IsValid();
}

bool FindPathExactSmart(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, xPather::ePath& path) {
    path.Clear();
    ePointExactSmart goal(to.XY());
    goal.GetPath(handle, path, from);
    return path.IsValid();
}

bool FindPathIntoCircle(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, float distance,
                        xPather::ePath& path) {
    path.Clear();
    xGeometry::eCircle2 circle;
    circle.center = to.XY();
    circle.radius = distance;
    xPather::xTask::eAreaInside::GetPath(handle, path, from, circle);
    return path.IsValid();
}

bool FindPathTo(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, bool exact, float distance,
                xPather::ePath& path) {
    // Height is ignored, and true comes with no waypoints here, so callers cannot rely on a valid
    // path after success.
    if (std::fabs(from.x - to.x) <= 1e-5f && std::fabs(from.y - to.y) <= 1e-5f) {
        path.Clear();
        return true;
    }
    if (distance > 0.0f) {
        // A failed circle search falls through to the nearest-point one, which clears the path
        // again. Success therefore does not prove the end lies within the distance. With exact
        // set, distance 5 tries a circle of radius 5, while -1 skips this branch and searches
        // exactly; without exact the distance has no effect.
        if (exact && FindPathIntoCircle(handle, from, to, distance, path)) return true;
        return FindPathSmart(handle, from, to, path);
    }
    return exact ? FindPathExactSmart(handle, from, to, path) : FindPathSmart(handle, from, to, path);
}

}  // namespace Game::AI::PathFinder
