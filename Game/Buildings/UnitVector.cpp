/*
 * Normalizes a direction, testing the squared length before the division so that a zero vector
 * gives no NaN.
 */
#include "Game/Buildings/UnitVector.h"

#include <cmath>

namespace Game {

Vec3 UnitOrUp(const Vec3& v) {
    const float squared = v.SqrLength();
    if (squared <= 1e-10f) return Vec3(0.0f, 0.0f, 1.0f);
    const float length = std::sqrt(squared);
    return Vec3(v.x / length, v.y / length, v.z / length);
}

}  // namespace Game
