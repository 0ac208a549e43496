#pragma once
// Whether a point of the world is open for path finding: the path finder's default profile exists
// and does not find the point blocked. A summoning spell asks it of its aim point.
#include "engine/geometry/Vec3.h"

namespace Game {

bool IsPointPassable(const Vec3& point);

}  // namespace Game
