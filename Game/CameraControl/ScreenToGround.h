#pragma once
// The point of the ground plane z = height that the scene camera sees through a point of the
// screen given in fractions of the viewport (0..1, from the top left corner); where the ray of
// that point never reaches the plane, the camera's far point of it (depth 1).
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace Game {

Vec3 ScreenToGround(const Vec2& normalised, float height);

}  // namespace Game
