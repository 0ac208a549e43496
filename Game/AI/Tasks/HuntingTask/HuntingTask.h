#pragma once
// The roaming of hero-like monsters ("HuntingTask"): the monster walks off to a wander point
// (zqHuntingTask_MinDistance to zqHuntingTask_MaxDistance away, 12 to 20) and, while it walks,
// looks every zqHuntingTask_UpdateTime seconds (0.5) for a friend to buff, then for a victim to
// attack; attacked, it fights back. It ends with the sub-task that runs when that one ends; the
// behaviour then starts a new hunt. It makes no proposals: the behaviour makes it current.
//
// Saved form: {base ...} {walk_task {...}}, {buff_entity_task {...}} or {attack_entity_task {...}};
// the look timer is not saved.
#include "Game/AI/QuantTimer.h"
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/WalkTask.h"

namespace Game::AI {

class HuntingTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::HuntingTask";

    std::unique_ptr<Task> Clone() const override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    TaskStatus Update() override;
    bool IsInterruptible() const override;
    void OnNotify(xEntity::eNotify& notify) override;
    void OnInit() override;
    // An attacker that the current sub-task leaves alone is fought; always true.
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void OnStart() override;
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const WalkTask& Walk() const { return m_walk; }
    const BuffEntityTask& Buff() const { return m_buff; }
    const AttackEntityTask& Attack() const { return m_attack; }

private:
    QuantTimer m_updateTimer{"HuntingTask update timer"};
    WalkTask m_walk;
    BuffEntityTask m_buff;
    AttackEntityTask m_attack;
};

}  // namespace Game::AI
