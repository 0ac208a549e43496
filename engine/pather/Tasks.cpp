/*
 * Turns goals at a point or in a circle into FindPath calls that differ in the kind of goal.
 * ePointTask::GetPath goes through the virtual GetFullPath, so overriding that one method changes
 * both ways of asking.
 */
#include "engine/pather/Tasks.h"

#include "engine/pather/Path.h"
#include "engine/pather/Queries.h"

namespace xPather {

namespace xTask {

bool ePointTask::GetPath(const eHandle& handle, ePath& path, const Vec3& from) {
    // The target has no height, so the start's is used; FindPath only copies it to the waypoints.
    return GetFullPath(handle, path, from, Vec3(m_target, from.z));
}

bool ePointTask::GetFullPath(const eHandle& handle, ePath& path, const Vec3& from, const Vec3& to) {
    return FindPath(handle, from, to, eGridSearch::eGoal::Nearest, 0.0f, path);
}

bool ePointExact::GetFullPath(const eHandle& handle, ePath& path, const Vec3& from, const Vec3& to) {
    return FindPath(handle, from, to, eGridSearch::eGoal::Exact, 0.0f, path);
}

bool eAreaInside::GetPath(const eHandle& handle, ePath& path, const Vec3& from, const xGeometry::eCircle2& area) {
    return FindPath(handle, from, Vec3(area.center, from.z), eGridSearch::eGoal::Inside, area.radius, path);
}

}  // namespace xTask

namespace xNetwork::xGoal {

bool ePoint::GetPath() {
    // The task receives m_to as the goal, not its own Target().
    if (task) return task->GetFullPath(m_handle, m_path, m_from, m_to);
    return FindPath(m_handle, m_from, m_to, eGridSearch::eGoal::Nearest, 0.0f, m_path);
}

}  // namespace xNetwork::xGoal

}  // namespace xPather
