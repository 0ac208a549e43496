#include "Game/AI/Chassis/PathObstacleCheck.h"

#include <algorithm>
#include <vector>

#include "Game/EntityExtenders/Mover.h"
#include "engine/pather/Locomotion.h"
#include "engine/pather/Path.h"

namespace Game::AI {

namespace {

constexpr float FLOOR = 1.1920929e-7f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void PathObstacleCheck::Clear() {
    m_foundCount = 0;
    m_locomotionCount = 0;
}

void PathObstacleCheck::Build(const xPather::ePath& found, const xPather::xLocomotion::ePath& locomotion) {
    // Found path: waypoints are stored goal first; the table runs in walking order.
    const int segments = std::max(found.Count() - 1, 0);
    m_foundCount = std::min<uint32_t>(static_cast<uint32_t>(segments), MAX_ENTRIES);
    const float total = found.Length();
    const float divisor = std::max(total, FLOOR);
    float remaining = total;
    // Segment k of walking order joins waypoints (Count-1-k) and (Count-2-k); walk from the goal.
    for (int g = 0; g < segments; ++g) {
        const float length = (found.Point(g) - found.Point(g + 1)).Length();
        const int walking = segments - 1 - g;
        if (walking < static_cast<int>(MAX_ENTRIES))
            m_found[walking] = {Clamp01((remaining - length) / divisor), Clamp01(remaining / divisor)};
        remaining -= length;
    }
    if (m_foundCount > 0) {
        m_found[0].lo = 0.0f;
        m_found[m_foundCount - 1].hi = 1.0f;
    }
    const auto& tasks = locomotion.Tasks();
    m_locomotionCount = std::min<uint32_t>(static_cast<uint32_t>(tasks.size()), MAX_ENTRIES);
    float sum = 0.0f;
    for (const auto& task : tasks) sum += task.Length();
    const float tDivisor = std::max(sum, FLOOR);
    float running = 0.0f;
    for (uint32_t i = 0; i < m_locomotionCount; ++i) {
        const float length = tasks[i].Length();
        m_locomotion[i] = {Clamp01(running / tDivisor), Clamp01((running + length) / tDivisor)};
        running += length;
    }
    if (m_locomotionCount > 0) {
        m_locomotion[0].lo = 0.0f;
        m_locomotion[m_locomotionCount - 1].hi = 1.0f;
    }
    m_blocked = false;
}

Vec2 PathObstacleCheck::MapLocation(int task, float parameter, const xPather::ePath& found,
                                    const xPather::xLocomotion::ePath& locomotion) const {
    if (!found.IsValid() || m_foundCount == 0 || static_cast<int>(m_foundCount) != found.Count() - 1) return Vec2::ZERO;
    if (task < 0 || task >= static_cast<int>(m_locomotionCount)) return Vec2::ZERO;
    // The controller's parameter is a distance into the task; the tables work in shares.
    const float taskLength = locomotion.TaskLength(task);
    const float t = Clamp01(taskLength > FLOOR ? parameter / taskLength : parameter);
    const Span& span = m_locomotion[task];
    const float e = Clamp01(span.lo + (span.hi - span.lo) * t);
    int low = 0;
    int high = static_cast<int>(m_foundCount) - 1;
    int k = 0;
    while (low <= high) {
        k = (low + high) / 2;
        if (e < m_found[k].lo) high = k - 1;
        else if (e > m_found[k].hi) low = k + 1;
        else break;
    }
    k = std::clamp(k, 0, static_cast<int>(m_foundCount) - 1);
    const float u = Clamp01((e - m_found[k].lo) / std::max(m_found[k].hi - m_found[k].lo, FLOOR));
    // Walking segment k runs from waypoint (Count-1-k) to (Count-2-k).
    const Vec3& from = found.Point(found.Count() - 1 - k);
    const Vec3& to = found.Point(found.Count() - 2 - k);
    return from.XY() + (to.XY() - from.XY()) * u;
}

bool PathObstacleCheck::CheckAt(int task, float parameter, const xPather::ePath& found,
                                const xPather::xLocomotion::ePath& locomotion, const xPather::eProfile* profile) {
    // Past the tables' room the place cannot be mapped: such a path is walked unchecked rather
    // than tested at a point that is not on it.
    if (found.Count() - 1 > static_cast<int>(MAX_ENTRIES) || locomotion.Tasks().size() > MAX_ENTRIES) {
        m_blocked = false;
        return false;
    }
    m_blocked = IsPositionBlockedFor(profile, Vec3(MapLocation(task, parameter, found, locomotion), 0.0f));
    return m_blocked;
}

}  // namespace Game::AI
