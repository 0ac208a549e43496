#include "Game/AI/PathsFinder/PointPassable.h"

#include "Game/AI/Chassis/Mover.h"

namespace Game {

bool IsPointPassable(const Vec3& point) { return AI::IsPositionFree(point); }

}  // namespace Game
