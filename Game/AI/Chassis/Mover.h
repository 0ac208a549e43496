#pragma once
// The mover of a unit (Game::AI::eIMover): the extender that walks it over the path network. So
// far the enabled flag that entering and leaving buildings switch, the stop of the current
// movement (a dying unit stops), the placement of an entity at a point, and the operations of the
// path-handle protocol that every mover answers (the base reports a call it cannot serve and moves
// nothing); the movement itself, the search for free ground around that point and its registered
// classes come with the unit AI's movement.
//
// The path-handle protocol: create a handle, set its flags, destination and attack distance, ask
// whether an exact path exists (which runs the search), Move or Rotate, then MoveStop and
// ReleasePath.
//
// Mover classes derive from it and share its slot.
#include <cstdint>

#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class eIMover : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // Stops the current movement (nothing moves in the base mover).
    virtual void IdleAgainStopMoving() {}
    // The walking speed in a movement mode (0 the normal walk); the base mover's is 1.
    virtual float GetSpeed(int /*mode*/) const { return 1.0f; }

    virtual int CreatePathHandle();
    virtual bool IsPathHandleValid(int) { return false; }
    virtual void ReleasePath(int handle);
    virtual uint32_t& GetPathState(int handle);
    virtual uint32_t& GetPathFlags(int handle);
    virtual void SetPathFlags(int handle, uint32_t& flags);
    virtual void SetPathDestination(int handle, const Vec2& point);
    virtual void SetAttackDistance(int handle, float distance);
    virtual void FindPath(int handle);
    // Runs the search and answers whether a path reaches the destination.
    virtual bool IsExactPathExist(int handle);
    virtual void Move(int handle);
    virtual void SetPathLookAt(int, const Vec2&) {}
    virtual void Rotate(int) {}
    virtual void MoveStop(int handle);
    // 0 walk, 1 run, 2 slow.
    virtual void SetSpeedMode(int) {}
    virtual void SetLocked(bool) {}
    virtual bool IsMoving() const { return false; }
    virtual const char* TypeName() const { return nullptr; }

    // Puts the entity at the target point facing from the reference point towards it (a random
    // direction, two synchronised draws, when the points are 0.01 or less apart). Nothing for a
    // null entity or one without a mover.
    static void PlaceEntity(xEntity::eEntity* entity, const Vec3& target, const Vec3& reference);
    static void PlaceEntityAt(xEntity::eEntity* entity, const Vec3& position) { PlaceEntity(entity, position, position); }

private:
    bool m_enabled = true;
};

// The entity's mover, or null.
eIMover* FindMover(const xEntity::eEntity* entity);
// Switch the entity's mover on or off; nothing for null or an entity without one.
void EnableMover(const xEntity::eEntity* entity);
void DisableMover(const xEntity::eEntity* entity);

}  // namespace Game::AI
