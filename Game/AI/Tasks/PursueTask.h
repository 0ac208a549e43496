#pragma once
// A unit follows a target entity that may be moving until it is close enough to act on it
// ("PursueTask"). It walks with its embedded WalkTask, which never halts between destinations, and
// gives the walk a new one only when the target has moved noticeably: by more than a fifth of the
// way still to go plus half a unit. A building does not move: its goal is the path info's point.
//
//     Game::AI::PursueStaticParams params;
//     params.target = enemy;
//     params.info.distance = 2.0f;          // arrived within 2 units
//     pursue.SetParams(&params, nullptr);   // limited: zqPursueTask_LimitTime seconds (20)
//     container.SetCurrentTask(&pursue);
//
// Update answers done on arrival, failed when the walk fails or the target is gone, and 0 when the
// time limit has run out (the container decides what follows). A limit set by a limited pursuit
// stays in force for a later one with isInfinity set until it runs out.
//
// Saved form: {base ...} {walktask {...}} {target 0x0012} {delta 0.0 0.0} {point 1.0 2.0 0.0}
// {distance 2.0} {position 1.0 2.0} {limit_timer 20016}; the walk only while it runs, the target
// only when set, the timer as its due moment (0: none).
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Tasks/PathTargetSuccess.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class PursueTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::PursueTask";
    // The walk is redirected when the goal moved by more than left x REPATH_SHARE + REPATH_SLACK.
    static constexpr float REPATH_SHARE = 0.2f;
    static constexpr float REPATH_SLACK = 0.5f;

    // A proposal to walk to an entity: the path info to go by and the entity (the explore quest's).
    class PursueSuccess : public PathTargetSuccess {
    public:
        using PathTargetSuccess::PathTargetSuccess;
    };

    std::unique_ptr<Task> Clone() const override;
    // The base part, the info, the target, the time limit, the last destination and the walk (not
    // the offset).
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    bool Validate() const override { return m_target.Get() != nullptr; }
    // The PursueStaticParams' offset, info and target; a limited pursuit's time limit from now.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    bool IsInterruptible() const override;
    void OnNotify(xEntity::eNotify& notify) override { NotifyCurrentTask(notify); }
    // Offset, info and target cleared; the time limit and the last destination stay.
    void Reset() override;
    void OnInit() override;
    void OnStart() override;
    // The walk stops the unit and gives its handle back.
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    xEntity::eEntity* Target() const { return m_target.Get(); }
    const Vec2& Delta() const { return m_delta; }
    const PathInfo& Info() const { return m_info; }
    const Vec2& Position() const { return m_position; }
    const eQuantTimer& LimitTimer() const { return m_limitTimer; }
    const WalkTask& Walk() const { return m_walk; }

private:
    // The point the unit goes to now: a building's info point, else the target's position plus the
    // offset.
    Vec2 Goal(const xEntity::eEntity* target) const;
    // A new destination for the walk without halting; false without a target.
    bool Repath();

    Vec2 m_delta;
    PathInfo m_info;
    eSoftLink<xEntity::eEntity> m_target;
    Vec2 m_position;
    WalkTask m_walk;
    eQuantTimer m_limitTimer;
};

}  // namespace Game::AI
