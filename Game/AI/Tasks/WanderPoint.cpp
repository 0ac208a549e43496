/*
 * Picks a random point around a start, at a distance between two bounds.
 */
#include "Game/AI/Tasks/WanderPoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Game::AI {

namespace {
constexpr float kWanderFullTurn = 6.2831853f;
constexpr float kWanderDrawScale = 1.0f / 16777216.0f;
}  // namespace

Vec2 WanderPoint(const Vec2& from, float firstBound, float secondBound) {
    const float a = std::isfinite(firstBound) ? firstBound : 0.0f;
    const float b = std::isfinite(secondBound) ? secondBound : 0.0f;
    const float least = std::min(a, b);
    const float greatest = std::max(a, b);
    // Each draw has its own statement to fix the order of the two. Bounds 10 and 5 with a fraction
    // of 0.5 give 7.5.
    const float distance = least + (greatest - least) * xRnd::randomizer->Fraction();
    // A draw of 4194304 is a quarter of the scale, so a quarter turn.
    const float angle = kWanderFullTurn * static_cast<float>(xRnd::randomizer->Next()) * kWanderDrawScale;
    return from + Vec2(std::cos(angle), std::sin(angle)) * distance;
}

}  // namespace Game::AI
