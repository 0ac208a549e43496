#pragma once
// The attacker of units and towers (entity extender "attacker"), so far the part the unit actions
// use: a task gives it a target and the kind of help or harm wanted (0 harm, 1 help, 2 buff) and
// switches it on; missiles ask it where it aimed. It does not yet think on its own, so it never
// reports itself active and its attack position is its target's position.
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

class Attacker : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "attacker";
    static constexpr int STATE_ATTACKING = 4;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static Attacker* FromEntity(const xEntity::eEntity* entity);

    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Attacker; }

    // False until the attacker thinks on its own.
    bool IsActive() const { return false; }
    xEntity::eEntity* GetTarget() const { return m_target.Get(); }
    int GetTargetType() const { return m_targetType; }
    int GetState() const { return m_state; }
    // The point from which the unit acts: the target's position (false without a target).
    bool GetAttackPosition(Vec3& point, bool newAttackPoint = false) const;
    void SetTarget(xEntity::eEntity* target, int targetType);
    // Switched on: state 4, the movement flag cleared.
    void Activate();

private:
    eSoftLink<xEntity::eEntity> m_target;
    int m_targetType = 0;
    int m_state = 0;
    unsigned m_flags = 0;
};

}  // namespace Game
