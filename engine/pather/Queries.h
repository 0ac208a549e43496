#pragma once
// Questions to the current scene's path network for a handle's profile. A point off the grid is
// blocked by terrain; without a scene or a network nothing is blocked and no path is found.
#include "engine/geometry/Vec3.h"
#include "engine/pather/GridSearch.h"
#include "engine/pather/Handle.h"

namespace xEntity {
class eEntity;
}

namespace xPather {

class ePath;

// What stopped a move.
struct eBlockage {
    static constexpr int NONE = 0;
    static constexpr int OBSTACLE = 1;  // an entity's obstacle: `entity` is it
    static constexpr int TERRAIN = 2;   // blocked ground, water, off the map
    int kind = NONE;
    xEntity::eEntity* entity = nullptr;
};

// The cost of a passage this high or more means none.
constexpr float IMPASSABLE = 100000.0f;

bool IsPositionBlocked(const eHandle& handle, const Vec3& point);
// The cost of a straight move (its length), or IMPASSABLE with the first blockage along it. The
// segment is sampled every quarter of a cell from `from` to `to`. `trajectory` is kept.
float PassageCost(const eHandle& handle, int trajectory, const Vec3& from, const Vec3& to, eBlockage* blockage);
// The search and its smoothing: a path from `from` for the goal (Exact: to `to`; Nearest: to `to`
// or the reachable point nearest it; Inside: to any point within `radius` of `to`), the waypoints
// pulled straight where the profile fits along the line, stored goal first. False (and an empty
// path) when there is none.
bool FindPath(const eHandle& handle, const Vec3& from, const Vec3& to, eGridSearch::eGoal goal, float radius, ePath& path);

}  // namespace xPather
