/*
 * Finds an entity's mover, switches it on or off, tests places against a path profile and puts an
 * entity down at a place its mover can stand on. The path calls of eIMover defined here only
 * report an error and give back an empty result, so they serve no path themselves. The mover keeps
 * its profile by name, set by LoadIt or copied by MakeInstance, and looks it up at each use.
 * PlaceEntity relies on that profile twice, for the length of its steps and for the blocked test.
 */
#include "Game/EntityExtenders/Mover.h"

#include <cmath>
#include <cstddef>
#include <typeinfo>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/pather/Handle.h"
#include "engine/pather/Profile.h"
#include "engine/pather/Queries.h"

namespace Game::AI {

eIMover* FindMover(const xEntity::eEntity* entity) {
    xEntity::eExtender* extender = xEntity::ExtenderAt(entity, eIMover::StaticFastId());
    if (!extender) return nullptr;
    // Steering asks this for every neighbour of every walker. One most-derived type holds its
    // mover part (or none) at one place, so the cast's answer for the type last seen is reused.
    static thread_local const std::type_info* knownType = nullptr;
    // The distance in bytes from the extender to its mover part. If that part starts 16 bytes in,
    // 16 is added for the next extender of the same type. Being per thread, the three remembered
    // values need no lock.
    static thread_local std::ptrdiff_t knownOffset = 0;
    static thread_local bool knownMover = false;
    const std::type_info& type = typeid(*extender);
    // The types are compared by value, not by address, because one type may have more than one
    // type_info object.
    if (knownType && *knownType == type) {
        // A type without a mover part is remembered too, so repeated misses also avoid the cast.
        return knownMover ? reinterpret_cast<eIMover*>(reinterpret_cast<char*>(extender) + knownOffset) : nullptr;
    }
    eIMover* mover = dynamic_cast<eIMover*>(extender);
    // Type, answer and offset describe one extender type and must be replaced together; a stale
    // offset would yield a wrong pointer.
    knownType = &type;
    knownMover = mover != nullptr;
    knownOffset = mover ? reinterpret_cast<char*>(mover) - reinterpret_cast<char*>(extender) : 0;
    return mover;
}

eIMover* GetMover(const xEntity::eEntity* entity) {
    return FindExtenderOrReport<eIMover>(entity, "ai/chassis/IMover", 30, MissingExtenderText("Mover"));
}

void EnableMoverSteering(const xEntity::eEntity* entity) {
    // SetEnabled is a different switch from the QuantUse of EnableMover and DisableMover, so each
    // pair has to be undone by its own counterpart. Entities without a mover are passed over
    // silently.
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(true);
}

void DisableMoverSteering(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(false);
}

void EnableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->QuantUse(true);
}

void DisableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->QuantUse(false);
}

bool IsPositionBlockedFor(const xPather::eProfile* profile, const Vec3& point) {
    // Without a profile the test still runs, with a handle made from an empty profile name.
    xPather::eHandle handle(profile ? profile->Name() : string());
    handle.SetOption(1, xPather::eHandle::OPT1_BLOCKED_TEST);
    return xPather::IsPositionBlocked(handle, point);
}

bool IsPositionFree(const Vec3& point) {
    const xPather::eProfile* profile = xPather::eProfiles::Get().Find(xPather::eProfiles::KEEP);
    // A missing profile counts as not free, so false means either blocked or impossible to tell.
    return profile && !IsPositionBlockedFor(profile, point);
}

namespace {

constexpr const char* MOVER_SOURCE = "ai/chassis/IMover";

// The line is a fixed number given by each caller, so the message does not follow the position of
// the code here.
void Unserved(int line, const char* what) { xDebug::Error(MOVER_SOURCE, line, string("IMover::") + what + " call!"); }

}  // namespace

int eIMover::CreatePathHandle() {
    Unserved(40, "CreatePathHandle");
    return -1;
}

void eIMover::ReleasePath(int) { Unserved(45, "ReleasePath"); }

uint32_t eIMover::GetPathState(int) {
    Unserved(50, "GetPathState");
    return 0;
}

uint32_t eIMover::GetPathFlags(int) {
    Unserved(57, "GetPathFlags");
    return 0;
}

void eIMover::SetPathFlags(int, uint32_t&) { Unserved(64, "SetPathFlags"); }
void eIMover::SetPathDestination(int, const Vec2&) { Unserved(65, "SetPathDestination"); }
void eIMover::SetAttackDistance(int, float) { Unserved(66, "SetAttackDistance"); }
void eIMover::FindPath(int) { Unserved(67, "FindPath"); }

bool eIMover::IsExactPathExist(int) {
    Unserved(70, "IsExactPathExist");
    return false;
}

void eIMover::Move(int) { Unserved(75, "Move"); }
void eIMover::MoveStop(int) { Unserved(76, "MoveStop"); }
void eIMover::IdleAgainStopMoving() { Unserved(77, "IdleAgainStopMoving"); }

void eIMover::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("pathprofile")) {
        const string name = it.reader.GetString();
        if (const xPather::eProfile* known = xPather::Profile(name)) {
            // The name is taken from the profile that was found, not from the text read, so later
            // lookups use the profile's own spelling.
            m_profileName = known->Name();
        } else {
            // An unknown name is followed by its definition in the same data, which is read and
            // added to the shared profiles. If that yields no profile, the earlier name stays.
            const int index = xPather::eProfiles::Get().LoadInline(name, it.reader);
            if (const xPather::eProfile* added = xPather::eProfiles::Get().At(index)) m_profileName = added->Name();
        }
    }
    xEntity::eExtender::LoadIt(it);
}

void eIMover::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    if (const auto* source = dynamic_cast<const eIMover*>(prototype); source && source != this) {
        m_profileName = source->m_profileName;
        m_enabled = source->m_enabled;
    }
}

const xPather::eProfile* eIMover::Profile() const { return m_profileName.empty() ? nullptr : xPather::Profile(m_profileName); }

float eIMover::GetRadius() const {
    const xPather::eProfile* profile = Profile();
    // Without a profile the radius is tiny but not zero, so steps built from it still have a
    // direction.
    return profile ? profile->Radius() : 0.0001f;
}

bool eIMover::IsPositionBlocked(const Vec3& point) const { return IsPositionBlockedFor(Profile(), point); }

Vec3 eIMover::NudgeUntilFree(Vec3 point, const Vec3& step, int count) const {
    // The point is tested before each move, so a free start comes back unchanged. A count of 20
    // allows 21 moves, ten single and eleven double, 32 steps in all: 16 units for a step of 0.5.
    // The point reached by the last move is returned without another test, so a caller can't take
    // the result as proof of a free place.
    for (int moves = 0; moves <= count && IsPositionBlocked(point); ++moves) point += moves < 10 ? step : step * 2.0f;
    return point;
}

void eIMover::PlaceEntity(xEntity::eEntity* entity, const Vec3& position, const Vec3& from) {
    eIMover* mover = FindMover(entity);
    // An entity without a mover is not placed at all, not even at the position asked for.
    if (!mover) return;
    Vec3 direction(position.x - from.x, position.y - from.y, 0.0f);
    const float squared = direction.x * direction.x + direction.y * direction.y;
    // The first test spares the root for points that practically coincide; the second asks for a
    // distance above 0.01, below which the direction would mean little. From (0, 0) to (3, 4) the
    // direction becomes (0.6, 0.8).
    if (squared > 1e-10f && std::sqrt(squared) > 0.01f) {
        direction = direction * (1.0f / std::sqrt(squared));
    } else {
        // Two separate statements fix the order of the draws; as arguments of one call they could
        // be evaluated in either order and give different results from the same generator state.
        const float first = xRnd::randomizer->Fraction();
        const float second = xRnd::randomizer->Fraction();
        direction = Vec3(second - 0.5f, first - 0.5f, 0.0f);
    }
    // The search moves away from the starting point, one mover radius at a time at first, and the
    // entity ends up facing the same way.
    const Vec3 point = mover->NudgeUntilFree(position, direction * mover->GetRadius(), 20);
    entity->SetPlacement(&point, &direction);
}

}  // namespace Game::AI
