#pragma once
// The goals of a walk's path search: already there, into a circle round the target, exactly to
// the target, or to the target as near as the ground allows. The two goal classes choose per
// search between the plain point tasks (the handle's point-task option) and the network goal.
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"
#include "engine/pather/Tasks.h"

namespace xPather {
class eHandle;
class ePath;
}  // namespace xPather

namespace Game::AI::PathFinder {

class ePointSmart : public xPather::xTask::ePointTask {
public:
    explicit ePointSmart(const Vec2& target) : ePointTask(true, 100000.0f, target) {}
    bool GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec3& from, const Vec3& to) override;
    std::unique_ptr<xPather::xTask::eGeneric> Clone() const override { return std::make_unique<ePointSmart>(*this); }
};

class ePointExactSmart : public xPather::xTask::ePointTask {
public:
    explicit ePointExactSmart(const Vec2& target) : ePointTask(true, 100000.0f, target) {}
    bool GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec3& from, const Vec3& to) override;
    std::unique_ptr<xPather::xTask::eGeneric> Clone() const override { return std::make_unique<ePointExactSmart>(*this); }
};

bool FindPathSmart(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, xPather::ePath& path);
bool FindPathExactSmart(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, xPather::ePath& path);
bool FindPathIntoCircle(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, float distance, xPather::ePath& path);
// A target within 1e-5 of the start answers true with an empty path; a positive distance with
// `exact` tries the circle first, and falls back on the nearest-point search.
bool FindPathTo(const xPather::eHandle& handle, const Vec3& from, const Vec3& to, bool exact, float distance,
                xPather::ePath& path);

}  // namespace Game::AI::PathFinder
