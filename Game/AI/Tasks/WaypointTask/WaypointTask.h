#pragma once
// Units follow a chain of waypoints laid in the level (the scene's "helper/waypoints"), from the
// first waypoint of a group in id order to one without a follower, where the task ends done. A
// walk that fails moves on to the next waypoint too. Both are started by order only.
//
// WaypointTimidTask ("WaypointTimidTask") never fights: attacks do not turn it aside.
// WaypointBoldTask ("WaypointBoldTask") fights its attackers - unless it is aggressive, only those
// within zqWaypointBoldTask_ExternalRadius (20) of its waypoint - and, once every
// zqWaypointBoldTask_UpdateTime seconds while walking, armed enemies within
// zqWaypointBoldTask_InternalRadius (15) of its waypoint. After a zone fight it walks back to the
// waypoint it was heading for when that is nearer than the next.
//
// A group without waypoints is reported on the console ("WaypointTimidTask: waypoint group "x"
// not found.") and the task fails at its first step.
//
// Saved forms: {base ...} {waypoint_id 3} {walktask {...}};
// {base ...} {waypoint_id 3} {timer 0.5} {is_agressive false} {walk_task {...}} (or
// {attack_entity_task {...}}, {attack_entity_in_zone_task {...}}); the timer as seconds left.
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/WalkTask.h"

namespace xHelper::xWaypoint {
struct eWaypoint;
}

namespace Game::AI {

// What the two waypoint tasks share: the walk and the waypoint headed for.
class WaypointFollowingTask : public Task {
public:
    static constexpr int NO_WAYPOINT = -1;

    string GetImageKey() const override { return string(); }
    void OnStop() override { ResetCurrentTask(); }

    int WaypointId() const { return m_waypointId; }
    const WalkTask& Walk() const { return m_walk; }

protected:
    // The first waypoint of the group in id order becomes the one headed for; otherwise the console
    // line names the task and the group and no waypoint is set.
    void FindFirstWaypoint(const string& group);
    // The walk to the waypoint headed for becomes current (nothing when it does not exist).
    void GoToWaypoint();
    // The first follower becomes the waypoint headed for; after a zone fight the waypoint left
    // stays when it is not farther than the follower. False at the end of the chain.
    bool NextWaypoint(bool fromZoneFight);
    static const xHelper::xWaypoint::eWaypoint* FindWaypoint(int id);

    WalkTask m_walk;
    int m_waypointId = NO_WAYPOINT;
};

class WaypointTimidTask : public WaypointFollowingTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::WaypointTimidTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void OnInit() override { m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }
    bool ReactToAttack(xEntity::eEntity*) override { return true; }
    void OnStart() override { GoToWaypoint(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
};

class WaypointBoldTask : public WaypointFollowingTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::WaypointBoldTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override { m_isAgressive = false; }
    void OnInit() override;
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void OnStart() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    bool IsAgressive() const { return m_isAgressive; }
    uint32_t Timer() const { return m_timer; }
    const AttackEntityTask& Attack() const { return m_attack; }
    const AttackEntityInZoneTask& Zone() const { return m_zone; }

private:
    // The zone fight around the waypoint against armed enemies; true when it started.
    bool TryZoneFight();

    uint32_t m_timer = 0;
    AttackEntityTask m_attack;
    AttackEntityInZoneTask m_zone;
    bool m_isAgressive = false;
};

}  // namespace Game::AI
