/*
 * Looks up an entity's mover extender, switches it on or off, and gives the path-handle calls
 * their base answers. Those answers only report an error and, where a result is due, return -1,
 * false or a zeroed word, so a derived mover has to override each call it serves. PlaceEntity
 * alone changes the entity itself, and only when it has a mover.
 */
#include "Game/AI/Chassis/Mover.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

eIMover* FindMover(const xEntity::eEntity* entity) { return xEntity::Extender<eIMover>(entity); }

void EnableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(true);
}

void DisableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(false);
}

namespace {

constexpr const char* SOURCE = "ai/chassis/IMover";

void Unserved(int line, const char* what) { xDebug::Error(SOURCE, line, string("IMover::") + what + " call!"); }

}  // namespace

int eIMover::CreatePathHandle() {
    Unserved(40, "CreatePathHandle");
    return -1;
}

void eIMover::ReleasePath(int) { Unserved(45, "ReleasePath"); }

uint32_t& eIMover::GetPathState(int) {
    Unserved(50, "GetPathState");
    static uint32_t word;
    // Cleared on every call because callers get a writable reference: bits written through it are
    // gone at the next call, whatever the handle.
    word = 0;
    return word;
}

uint32_t& eIMover::GetPathFlags(int) {
    Unserved(57, "GetPathFlags");
    static uint32_t word;
    word = 0;
    return word;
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

void eIMover::PlaceEntity(xEntity::eEntity* entity, const Vec3& target, const Vec3& reference) {
    if (!entity || !FindMover(entity)) return;
    Vec3 direction(target.x - reference.x, target.y - reference.y, 0.0f);
    // The direction has no height, so points one above the other also count as coincident and get
    // the random facing.
    if (direction.Length() <= 0.01f) {
        const float first = xRnd::randomizer->Fraction();
        const float second = xRnd::randomizer->Fraction();
        // The first draw feeds y and the second x: draws of 0.25 and 0.75 face (0.25, -0.25).
        // Swapping them changes the facing for the same random sequence.
        direction = Vec3(second - 0.5f, first - 0.5f, 0.0f);
    }
    entity->SetPlacement(&target, &direction);
}

}  // namespace Game::AI
