#pragma once
// The engine's rule for a direction: the vector scaled to length 1, or the unit vector K (straight
// up) when it is too short to have a direction (squared length at most 1e-10).
#include "engine/geometry/Vec3.h"

namespace Game {

Vec3 UnitOrUp(const Vec3& v);

}  // namespace Game
