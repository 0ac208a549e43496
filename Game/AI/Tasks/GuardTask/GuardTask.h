#pragma once
// The guards of a guard post (the unit's owner building with a "guard_point").
//
// GuardTask ("GuardTask") walks the guard around the post for ever: it joins the post's guards,
// takes the post's next circuit of three points (the post turns its ring for the next guard),
// walks them in order - or, for about half the guards, in reverse - and waits 2 seconds at each.
// A guard without an owner building fails at its first step.
//
// PatrolTask ("PatrolTask") runs a GuardTask and, whenever the guard is within the post's guard
// radius and an enemy comes within the zone radius of the guard, fights in a zone centred on the
// guard (AttackEntityInZoneTask); when the fight ends it walks a new circuit.
//
// Saved forms: {base ...} {walktask {...}} {guardpointid 0x0012} {timerwaiting 1.5} {indexpoint 1}
// {points 1.0 2.0 3.0 4.0 5.0 6.0}; {base ...} {guardtask {...}} or {attackinzonetask {...}}.
// The waiting timer as its seconds still to run.
#include <vector>

#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class GuardTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::GuardTask";
    // Seconds a guard waits at each point.
    static constexpr float WAIT_TIME = 2.0f;

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override;
    void OnInit() override { m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Post() const { return m_guardPoint.Get(); }
    int IndexPoint() const { return m_indexPoint; }
    const std::vector<Vec2>& Points() const { return m_points; }
    uint32_t TimerWaiting() const { return m_timerWaiting; }
    const WalkTask& Walk() const { return m_walk; }

private:
    // Joins the post, takes its next circuit (reversed on bit 8 of a draw) and walks to the first.
    void StartGuard();
    void GoToNextPoint();

    int m_indexPoint = -1;
    std::vector<Vec2> m_points;
    eSoftLink<xEntity::eEntity> m_guardPoint;
    WalkTask m_walk;
    uint32_t m_timerWaiting = 0;
};

class PatrolTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::PatrolTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    // The zone attack's picture while it runs.
    string GetImageKey() const override { return m_zone.IsActive() ? m_zone.GetImageKey() : string(); }
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override { RestoreCurrentTask(nullptr); }
    void OnInit() override;
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const GuardTask& Guard() const { return m_guard; }
    const AttackEntityInZoneTask& Zone() const { return m_zone; }

private:
    GuardTask m_guard;
    AttackEntityInZoneTask m_zone;
};

}  // namespace Game::AI
