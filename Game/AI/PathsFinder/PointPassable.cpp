/*
 * Passes the question on to AI::IsPositionFree and returns its answer unchanged.
 */
#include "Game/AI/PathsFinder/PointPassable.h"

#include "Game/EntityExtenders/Mover.h"

namespace Game {

bool IsPointPassable(const Vec3& point) { return AI::IsPositionFree(point); }

}  // namespace Game
