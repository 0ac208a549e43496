#pragma once
// The mover of a unit (Game::AI::eIMover): the extender that owns the unit's paths and turns
// requests (walk to a point, turn toward a point, stop) into movement quant after quant. Callers
// work through numbered path handles: create a handle, set its flags, destination, look-at point
// and attack distance, search, Move or Rotate, poll the handle's state word until it reads done or
// failed, then ReleasePath. The base answers a call it cannot serve with an error and moves
// nothing; FootMover is the walking implementation.
//
// Every mover class shares this class's slot, so a lookup finds the mover whatever it is.
#include <cstdint>

#include "Game/EntityExtenders/SpeedChanged.h"
#include "engine/core/String.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}
namespace xPather {
class eProfile;
}

namespace Game::AI {

class eIMover : public xEntity::eExtender, public SpeedChanged {
public:
    static constexpr const char* NAME = "mover";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    // The steering flag: while false the mover is invisible to other movers' local steering
    // (units clear it inside buildings).
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    virtual int CreatePathHandle();
    virtual bool IsPathHandleValid(int) { return false; }
    virtual void ReleasePath(int handle);
    // The state and flag words are handed out as values: a caller changes flags only through
    // SetPathFlags.
    virtual uint32_t GetPathState(int handle);
    virtual uint32_t GetPathFlags(int handle);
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
    // Stops every running action.
    virtual void IdleAgainStopMoving();
    // 0 walk, 1 run, 2 slow.
    virtual void SetSpeedMode(int) {}
    // Motion parameter number `index` (0..2 the speeds of the modes); the base mover's is 1.
    virtual float GetSpeed(int /*index*/) const { return 1.0f; }
    virtual void SetLocked(bool) {}
    virtual bool IsMoving() const { return false; }
    virtual const char* TypeName() const { return nullptr; }

    void OnSpeedChanged() override {}
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    // The path profile (null for none); kept by name, as the profile registry may move its records.
    const xPather::eProfile* Profile() const;
    const string& ProfileName() const { return m_profileName; }
    void SetProfileName(const string& name) { m_profileName = name; }
    // The profile's radius, or 0.0001 without one.
    float GetRadius() const;
    bool IsPositionBlocked(const Vec3& point) const;
    // Steps from `point` by `step` while it is blocked: up to `count` + 1 steps, the first ten
    // single, later ones double.
    Vec3 NudgeUntilFree(Vec3 point, const Vec3& step, int count) const;

    // Puts the entity on a free spot at or beyond `position`, facing away from `from` (a random
    // facing, two synchronised draws, when the points are 0.01 or less apart). Nothing for a null
    // entity or one without a mover.
    static void PlaceEntity(xEntity::eEntity* entity, const Vec3& position, const Vec3& from);
    static void PlaceEntityAt(xEntity::eEntity* entity, const Vec3& position) { PlaceEntity(entity, position, position); }

private:
    string m_profileName;
    bool m_enabled = true;
};

// The entity's mover, or null.
eIMover* FindMover(const xEntity::eEntity* entity);
// The same; a missing mover is reported through the debug error channel.
eIMover* GetMover(const xEntity::eEntity* entity);
// Switch the mover's steering flag; nothing for null or an entity without one.
void EnableMoverSteering(const xEntity::eEntity* entity);
void DisableMoverSteering(const xEntity::eEntity* entity);
// Switch the mover itself on and off: switched off it takes no quanta, so it neither walks nor
// asks the animation for anything (a dying unit's walk must not send it back to idle before its
// death animation has played). Nothing for null or an entity without one.
void EnableMover(const xEntity::eEntity* entity);
void DisableMover(const xEntity::eEntity* entity);

bool IsPositionBlockedFor(const xPather::eProfile* profile, const Vec3& point);
// Free for the "DONT_DELETE_MODIFY" profile (false when there is none).
bool IsPositionFree(const Vec3& point);

}  // namespace Game::AI
