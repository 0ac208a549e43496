#pragma once
// The parts of walking that deal with things in the way: the path search behind a foot path's
// FindPath (a plain search, or for a stuck unit or one standing on a blocked spot a way out
// through a random free spot nearby), the local steering that keeps walkers from walking through
// each other, and the console report of what holds a unit.
#include <cstdint>

#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}
namespace xPather {
class eHandle;
class eProfile;
class ePath;
}  // namespace xPather

namespace Game::AI {

// Fills `found`; may widen `distance` and clear the EXACT bit of `flags`.
void PlanPath(float& distance, xPather::ePath& found, const Vec3& position, const xPather::eProfile* profile,
              int stuckCount, const Vec2& destination, uint32_t& flags);
void EscapePath(const Vec3& position, const xPather::eHandle& handle, const Vec2& destination, int spread, int tries,
                bool exact, float distance, xPather::ePath& found);
// Up to `tries` random points 0.5 to 1 of 1.7^spread radii from `point`; the first free one
// replaces it.
bool RandomFreePoint(int spread, Vec3& point, const xPather::eHandle& handle, int tries);
// The walker's sideways shift from moving neighbours and the shove of standing ones it walks into.
void Avoid(xEntity::eEntity* entity, const xPather::eProfile* profile, const Vec3& oldPosition, const Vec3& newPosition,
           Vec2& offset);
void ReportStuck(xEntity::eEntity* entity, const xPather::eProfile* profile);

// The longest distance a widened attack distance or an escape may reach: the map's diagonal.
float MapReach();

}  // namespace Game::AI
