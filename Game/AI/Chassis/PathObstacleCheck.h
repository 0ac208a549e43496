#pragma once
// Notices, while a unit walks, that the part of its route it is on has become blocked. Two tables
// map a place on the walked curves (task, distance into it) back onto the found path's segments by
// their share of the length; the first blocked hit marks the check until the next start.
#include <cstdint>

#include "engine/geometry/Vec2.h"

namespace xPather {
class eProfile;
class ePath;
namespace xLocomotion {
class ePath;
}
}  // namespace xPather

namespace Game::AI {

class PathObstacleCheck {
public:
    // Entries kept per table; a longer path is walked without the check past them.
    static constexpr uint32_t MAX_ENTRIES = 300;

    struct Span {
        float lo = 0.0f;
        float hi = 0.0f;
    };

    void Clear();
    void Build(const xPather::ePath& found, const xPather::xLocomotion::ePath& locomotion);
    // The point of the found path that the place `parameter` into task `task` stands for.
    Vec2 MapLocation(int task, float parameter, const xPather::ePath& found, const xPather::xLocomotion::ePath& locomotion) const;
    bool CheckAt(int task, float parameter, const xPather::ePath& found, const xPather::xLocomotion::ePath& locomotion,
                 const xPather::eProfile* profile);
    bool IsBlocked() const { return m_blocked; }
    // The mark as a saved walk had it (after Build, which clears it).
    void SetBlocked(bool blocked) { m_blocked = blocked; }
    uint32_t FoundCount() const { return m_foundCount; }
    uint32_t LocomotionCount() const { return m_locomotionCount; }
    const Span& FoundEntry(uint32_t i) const { return m_found[i]; }
    const Span& LocomotionEntry(uint32_t i) const { return m_locomotion[i]; }

private:
    uint32_t m_foundCount = 0;
    Span m_found[MAX_ENTRIES];
    uint32_t m_locomotionCount = 0;
    Span m_locomotion[MAX_ENTRIES];
    bool m_blocked = false;
};

}  // namespace Game::AI
