#include "Game/AI/Chassis/PathPlanning.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Game/AI/Chassis/PathGoals.h"
#include "Game/AI/Chassis/PathTunables.h"
#include "Game/EntityExtenders/Mover.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/core/ReusedVector.h"
#include "engine/entity/Entity.h"
#include "engine/entity/SpatialShapes.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Distance.h"
#include "engine/geometry/Line.h"
#include "engine/pather/Handle.h"
#include "engine/pather/LinearPath.h"
#include "engine/pather/Path.h"
#include "engine/pather/Profile.h"
#include "engine/pather/Queries.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Spatial.h"

namespace Game::AI {

namespace {

constexpr uint32_t EXACT = 1;

xPather::eHandle PlanningHandle(const xPather::eProfile* profile) { return xPather::eHandle(profile->Name()); }

// The direction of v and its length; Vec2::I and 0 for a vector too short to tell.
Vec2 Direction(const Vec2& v, float& length) {
    const float squared = v.SqrLength();
    if (squared <= 1e-5f) {
        length = 0.0f;
        return Vec2::I;
    }
    length = std::sqrt(squared);
    return v / length;
}

}  // namespace

float MapReach() {
    if (const xScene::eClipper* clipper = xScene::ClipperCommon()) {
        const float w = clipper->X1() - clipper->X0();
        const float h = clipper->Y1() - clipper->Y0();
        const float diagonal = std::sqrt(w * w + h * h);
        if (diagonal > 0.0f) return diagonal;
    }
    return 2.0f * xPather::eProfile::MAX_RADIUS * 4096.0f;
}

bool RandomFreePoint(int spread, Vec3& point, const xPather::eHandle& handle, int tries) {
    // Without a stuck limit the spread grows without end: the circle stays within the map.
    const float radius = std::min(std::pow(1.7f, static_cast<float>(spread)) * handle.Radius(), MapReach());
    for (int i = 0; i < tries; ++i) {
        const uint32_t u = xRnd::randomizer->Next();
        const float distance = (static_cast<float>(u) * (1.0f / 33554432.0f) + 0.5f) * radius;
        const uint32_t v = xRnd::randomizer->Next();
        const float angle = static_cast<float>(v) * (2.0f * std::numbers::pi_v<float> / 16777216.0f);
        const Vec3 candidate(point.x + std::cos(angle) * distance, point.y + std::sin(angle) * distance, point.z);
        if (!xPather::IsPositionBlocked(handle, candidate)) {
            point = candidate;
            return true;
        }
    }
    return false;
}

void EscapePath(const Vec3& position, const xPather::eHandle& handle, const Vec2& destination, int spread, int tries,
                bool exact, float distance, xPather::ePath& found) {
    found.Clear();
    Vec3 candidate = position;
    if (RandomFreePoint(spread, candidate, handle, tries)) {
        xPather::eLinearPath line(handle, position, candidate);
        float cost = line.ExpectedCost();
        // The straight line counts the blocked spot the unit stands on and would refuse the very
        // step out of it: the step goes to the free candidate all the same.
        if (!line.GetPath(cost, found)) {
            found.Clear();
            found.Add(candidate);
            found.Add(position);
            found.Setup(handle, 0);
        }
    }
    const Vec3 start = found.IsValid() ? found.Goal() : position;
    xPather::ePath second;
    PathFinder::FindPathTo(handle, start, Vec3(destination, 0.0f), exact, distance, second);
    found.Attach(second);
}

void PlanPath(float& distance, xPather::ePath& found, const Vec3& position, const xPather::eProfile* profile,
              int stuckCount, const Vec2& destination, uint32_t& flags) {
    if (!profile) return;
    const xPather::eHandle handle = PlanningHandle(profile);
    if (PathModeValue() == PATH_DIRECT) {
        found.Clear();
        found.Add(Vec3(destination, 0.0f));
        found.Add(Vec3(position.x, position.y, 0.0f));
        found.Setup(handle, 0);
        return;
    }
    const float r = profile->Radius();
    const int tries = PathStruckCount().Get();
    if (stuckCount <= 0 && !IsPositionBlockedFor(profile, position)) {
        PathFinder::FindPathTo(handle, position, Vec3(destination, 0.0f), (flags & EXACT) != 0, distance, found);
    } else {
        if (stuckCount > 1) {
            const float widened = std::pow(1.3f, static_cast<float>(stuckCount + 1)) * r;
            distance = std::min(std::max(distance, widened), MapReach());
            flags &= ~EXACT;
        }
        EscapePath(position, handle, destination, 2 * stuckCount, tries, (flags & EXACT) != 0, distance, found);
    }
    if (!found.IsValid()) {
        EscapePath(position, handle, destination, tries, tries, (flags & EXACT) != 0, distance, found);
        return;
    }
    if (found.Count() == 2 && found.Length() < 0.1f) found.Add(Vec3(destination, 0.0f), 0);
}

void Avoid(xEntity::eEntity* entity, const xPather::eProfile* profile, const Vec3& oldPosition, const Vec3& newPosition,
           Vec2& offset) {
    if (!entity) return;
    const float R = profile ? profile->Radius() : 0.0001f;
    const float dt = eQuantImpl::delta;
    xGeometry::eCircle2 circle;
    circle.center = newPosition.XY();
    circle.radius = 2.0f;
    // Kept for its capacity: every walker steers every quant.
    static thread_local eReusedVector<xSpatial::eStorage::eHit> keptHits;
    std::vector<xSpatial::eStorage::eHit> hits = keptHits.Take();
    // Obstacle areas (128) and bodies (1): a walker keeps its body's volume only, no obstacle zone
    // (which would block the path network under its own feet).
    xSpatial::eArea(circle, xEntity::SPATIAL_OBSTACLE | 1u, 1).Intersect(hits);
    // The neighbours' movers looked up first, in a loop of their own: in a crowd the lookups wait
    // on memory, and apart from the steering below they can wait together.
    static thread_local eReusedVector<eIMover*> keptMovers;
    std::vector<eIMover*> movers = keptMovers.Take();
    // Each lookup is three reads one after the other (the entity, its extender table, the
    // extender), so the extenders are asked for ahead in a short loop of their own: the reads of
    // every neighbour go out together and the lookups below find them at hand.
    const int moverId = eIMover::StaticFastId();
    for (const auto& hit : hits) {
        if (hit.entity && hit.entity != entity) {
            if (const xEntity::eExtender* extender = xEntity::ExtenderAt(hit.entity, moverId)) __builtin_prefetch(extender);
        }
    }
    for (const auto& hit : hits) {
        eIMover* mover = hit.entity && hit.entity != entity ? FindMover(hit.entity) : nullptr;
        if (mover) __builtin_prefetch(mover);  // its flags, read below
        movers.push_back(mover);
    }
    Vec2 push = Vec2::ZERO;
    xEntity::eEntity* last = nullptr;
    for (size_t i = 0; i < hits.size(); ++i) {
        xEntity::eEntity* other = hits[i].entity;
        // An entity with several areas is listed once per area; it counts once.
        if (!other || other == entity || other == last) continue;
        last = other;
        eIMover* mover = movers[i];
        if (!mover || !mover->IsEnabled()) continue;
        if (mover->IsMoving()) {
            float length = 0.0f;
            const Vec2 n = Direction(newPosition.XY() - other->Position().XY(), length);
            push += n * (R / std::max(length, 0.1f));
            continue;
        }
        const float reach = mover->GetRadius() + R;
        const xGeometry::eSegment walked{oldPosition, newPosition};
        if (xGeometry::SqrDistance(walked, other->Position()) > reach * reach) continue;
        Vec2 n;
        const Vec2 moved = newPosition.XY() - oldPosition.XY();
        if (moved.SqrLength() > 1e-5f) {
            float length = 0.0f;
            n = Direction(Vec2(moved.y, -moved.x), length);
            if ((other->Position().XY() - oldPosition.XY()).Dot(n) < 0.0f) n = -n;
        } else {
            float length = 0.0f;
            n = Direction(other->Position().XY() - oldPosition.XY(), length);
        }
        const Vec3 shoved(other->Position().XY() + n * dt, 0.0f);
        if (!mover->IsPositionBlocked(shoved)) other->SetPlacement(&shoved, nullptr);
        offset -= n * dt;
    }
    keptHits.Give(std::move(hits));
    keptMovers.Give(std::move(movers));
    if (std::fabs(push.x) <= 1e-5f && std::fabs(push.y) <= 1e-5f) {
        float length = 0.0f;
        const Vec2 o = Direction(offset, length);
        push -= length > 2.0f * R ? o : o * std::sqrt(length / (2.0f * R));
    }
    if (push.Length() > 4.0f) push = push * (4.0f / push.Length());
    offset += push * dt;
    if (offset.Length() > 4.0f * R) offset = offset * (4.0f * R / offset.Length());
}

void ReportStuck(xEntity::eEntity* entity, const xPather::eProfile* profile) {
    if (!entity || !profile) return;
    const string name = xEntity::Name(entity);
    const unsigned actor = entity->ActorId();
    xConsole::eWriter() << eQuantImpl::current << " I'm (" << name << ") actorID (" << actor
                        << ") chassis reported=" << (IsPositionBlockedFor(profile, entity->Position()) ? "1" : "0")
                        << xConsole::endl;
    xPather::eBlockage blockage;
    const float cost =
        xPather::PassageCost(xPather::eHandle(profile->Name()), 0, entity->Position(), entity->Position(), &blockage);
    if ((blockage.kind != xPather::eBlockage::OBSTACLE && blockage.kind != xPather::eBlockage::TERRAIN) ||
        cost < xPather::IMPASSABLE)
        return;
    xConsole::eWriter() << "I'm (" << name << ") actorID (" << actor << ") is stuck by (";
    if (blockage.kind == xPather::eBlockage::TERRAIN) {
        xConsole::eWriter() << "terrain)";
    } else {
        xConsole::eWriter() << "obstacle";
        if (blockage.entity)
            xConsole::eWriter() << " " << xEntity::Name(blockage.entity) << " entityID ("
                                << static_cast<unsigned>(blockage.entity->ActorId()) << ")";
        xConsole::eWriter() << ")";
    }
    xConsole::eWriter() << xConsole::endl;
}

}  // namespace Game::AI
