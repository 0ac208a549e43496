#pragma once
// Where a roaming unit walks next: a point in a random direction from where it stands, at a
// random distance between two bounds (taken in either order). Two draws of the synchronised
// generator, the distance's first, then the direction's:
//     distance = least + (greatest - least) x fraction of the first draw,
//     angle    = 2 pi x (second draw) / 2^24.
// Bounds that are not finite count as 0.
#include "engine/geometry/Vec2.h"

namespace Game::AI {

Vec2 WanderPoint(const Vec2& from, float firstBound, float secondBound);

}  // namespace Game::AI
