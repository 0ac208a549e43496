#pragma once
// The attacker of units and towers (entity extender "attacker"): through it a unit applies its
// special actions - melee and missile attacks, heals, buffs - to one target. A task gives it a
// target and the kind of action wanted (the alignment: 0 harm, 1 help, 2 buff) and switches it on;
// from then on the attacker checks the situation every quant and publishes a status that tells
// the task what to do next:
//
//     0 Nothing         inactive or locked, no usable action, a dead target, a help target at
//                       full health, no role-playing module, or the action did not start
//     1 InvalidTarget   no target, a unit that refuses interaction, a stale building point
//     2 OutOfReach      come closer: GetAttackInfo gives the point and the approach distance
//     3 OutOfAngle      turn toward GetAttackPosition
//     4 Attacking       an action was started or runs, the behaviour is locked, or just switched on
//
//     attacker->SetTarget(enemy, Game::Attacker::HARM);
//     attacker->Activate();                        // 4 until the first quant
//
// It chooses the best-scoring action of the alignment, keeps a building target's attack point and
// computes where the unit must stand. A non-zero lock state stops its work (it stays active and
// publishes 0): bit 0 is the moving flag a task sets while it moves or turns the unit for it, the
// value 2 is set by a tower's building while the tower's base is unbuilt.
//
// Saved form: {status 2}, and only while active {alignment 0} {point_level 0} {point_index 1}
// {is_active true} {targetentity 0x0012}; {lockstate 1} when not 0. A "status" outside 0..4 or an
// "alignment" outside 0..2 is refused; a target id that names no entity is warned about.
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

class Building;
namespace UnitActions {
class ActionManager;
class UnitAction;
}  // namespace UnitActions

class Attacker : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "attacker";
    enum AttackStatus : int { Nothing = 0, InvalidTarget = 1, OutOfReach = 2, OutOfAngle = 3, Attacking = 4 };
    enum Alignment : int { HARM = 0, HELP = 1, BUFF = 2 };
    // Bits of the lock state.
    static constexpr unsigned LOCK_MOVING = 1;
    static constexpr unsigned LOCK_BASE_UNBUILT = 2;

    // What the attack task walks to: the point's x and y, a value that is always -1, and the
    // approach distance (-1 when no action applies). Both -1: nothing left to do.
    struct AttackInfo {
        float x = 0.0f;
        float y = 0.0f;
        float value = -1.0f;
        float distance = -1.0f;
    };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static Attacker* FromEntity(const xEntity::eEntity* entity);

    Attacker();
    ~Attacker() override;
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Attacker; }

    // A new target with its alignment; a building's free attack point is taken for the owner.
    void SetTarget(xEntity::eEntity* target, int alignment);
    // Status 4, active, the quant switched on, the moving flag cleared.
    void Activate();
    // The running action cancelled, a building's attack point given back, the target dropped,
    // inactive, the quant switched off, the moving flag cleared; the status stays as it was.
    void Deactivate();
    // The quant's work: publishes the status.
    void Update();
    // The point the unit aims at: a building's held attack point (stale: with `randomPoint` a drawn
    // one, else a newly taken one), else the target's "chest_fx_point" bone or its position. False
    // (the point untouched) without a target.
    bool GetAttackPosition(Vec3& point, bool randomPoint = false);
    AttackInfo GetAttackInfo();
    // The owner's best action of the alignment against the target, judged without regard to a
    // running action (the paths finder plans with it); -1 for none or without an action manager.
    int FindAttackAction(const xEntity::eEntity* target, int alignment) const;
    // The best action of the attacker's alignment that can start against the target now; -1 for
    // none.
    int ChooseAction(const xEntity::eEntity* target, UnitActions::ActionManager& actions) const;
    // Switches the quant notification.
    void EnableQuant(bool enable);

    bool IsActive() const { return m_active; }
    int GetStatus() const { return m_status; }
    int GetAlignment() const { return m_alignment; }
    xEntity::eEntity* GetTarget() const { return m_target.Get(); }
    unsigned GetLockState() const { return m_lockState; }
    // Sets or clears bits of the lock state.
    void SetLockBits(unsigned bits, bool on);
    bool IsMoving() const { return (m_lockState & LOCK_MOVING) != 0; }
    void SetMoving(bool moving) { SetLockBits(LOCK_MOVING, moving); }
    int GetPointLevel() const { return m_pointLevel; }
    int GetPointIndex() const { return m_pointIndex; }

    void DDA_Handle() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    // Whether the held point of the building is gone: taken at another upgrade level, or not one of
    // its points.
    bool IsPointStale(const Building& building) const;
    // The approach distance to the target for an action of that kind.
    float ApproachDistance(bool ranged) const;

    int m_alignment = HARM;
    int m_status = Nothing;
    eSoftLink<xEntity::eEntity> m_target;
    unsigned m_lockState = 0;
    int m_pointLevel = -1;
    int m_pointIndex = -1;
    bool m_active = false;
};

}  // namespace Game
