#pragma once
// A unit keeps near an entity and fights for it ("ProtectEntityTask"): it strolls around a
// building, or follows a unit at an offset of its own, and waits between; it breaks off at once
// to heal or buff friends, to attack enemies that come into the zone between its two radii around
// the protected entity, to steal (rogues), and to fight back when attacked. It has no candidates
// of its own: an order ("ProtectEntityTask" with the radii and the entity), the protect quest and
// the party casting give it its parameters.
//
//     const Game::AI::ProtectEntityStaticParams radii(17.0f, 20.0f);
//     const Game::AI::ProtectEntitySuccess proposal(100.0f, "ProtectEntityTask", castle);
//     protect.SetParams(&radii, &proposal);
//     behaviour.SetCurrentTask(&protect);
//
// Strolling: the angle around the entity turns by 24 to 35 degrees per stroll, in the direction
// drawn at SetParams; the distance is half the inner radius plus a whole number drawn below 0.45
// times it. Following: when the protector is zqProtectEntityTask_DeltaDistance (5) or more from
// the followed unit plus its offset, it pursues. The task ends done when the entity is gone or
// dead, failed when the protector lost its owner building, finds no new one and is in a party.
//
// Saved form: {base ...} {walk_task {...}} (or the block of another current sub-task)
// {target 0x0012} {dir 1} {angle 0.5} {params {internal_radius 17.0} {external_radius 20.0}}
// {delta 1.0 2.0} (only when not (0, 0)).
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"
#include "Game/AI/Tasks/ProtectEntityStaticParams.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/TheftTask/TheftTask.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class ProtectEntityTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::ProtectEntityTask";
    // Seconds a protector waits between two strolls.
    static constexpr float WAIT_TIME = 5.0f;

    std::unique_ptr<Task> Clone() const override;
    // The base part and the protected entity.
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    bool Validate() const override { return m_target.Get() != nullptr && m_params.IsValid(); }
    // The radii of the ProtectEntityStaticParams, the entity of the ProtectEntitySuccess; the
    // stroll direction is drawn (one draw).
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    bool IsInterruptible() const override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override;
    void OnInit() override;
    // An attacker that the current sub-task leaves alone is fought; always true.
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void OnStart() override;
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Target() const { return m_target.Get(); }
    int Dir() const { return m_dir; }
    float Angle() const { return m_angle; }
    const Vec2& Delta() const { return m_delta; }
    const ProtectEntityStaticParams& Params() const { return m_params; }
    const WalkTask& Walk() const { return m_walk; }
    const WaitingTask& Waiting() const { return m_waiting; }
    const PursueTask& Pursuit() const { return m_pursuit; }
    const AttackEntityTask& Attack() const { return m_attack; }
    const AttackEntityInZoneTask& Zone() const { return m_zone; }
    const HealEntityTask& Heal() const { return m_heal; }
    const BuffEntityTask& Buff() const { return m_buff; }
    const TheftTask& Theft() const { return m_theft; }

    // The next point around the entity: the angle turns by (draw mod 12 + 24) degrees, the distance
    // is 0.5 r plus a whole number drawn below trunc(0.45 r), r the inner radius.
    Vec2 PointAroundTarget(const xEntity::eEntity* target);

private:
    TaskStatus Step();
    void Stroll(const xEntity::eEntity* target);
    void Wait();
    bool FollowIfFar(const xEntity::eEntity* target);
    bool TryTheft();
    bool TryHeal();
    bool TryBuff();
    bool TryAttackInZone();
    bool StillProtecting() const;
    // The sub-task becomes current in place of the one running.
    void Switch(Task& task);

    int m_dir = 1;
    float m_angle = 0.0f;
    Vec2 m_delta;
    ProtectEntityStaticParams m_params;
    eSoftLink<xEntity::eEntity> m_target;
    WalkTask m_walk;
    WaitingTask m_waiting;
    PursueTask m_pursuit;
    TheftTask m_theft;
    BuffEntityTask m_buff;
    HealEntityTask m_heal;
    AttackEntityTask m_attack;
    AttackEntityInZoneTask m_zone;
};

}  // namespace Game::AI
