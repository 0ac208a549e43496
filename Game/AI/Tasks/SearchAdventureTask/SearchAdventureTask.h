#pragma once
// A hero's roaming when it has nothing better to do ("SearchAdventureTask"): it walks off to a
// wander point between the "minDistance" and "maxDistance" of its unit type's
// AIParams/SearchAdventureTask (rpg_params.xml; either order) and, while it walks, looks every
// zqSearchAdventureTask_UpdateTime seconds (0.5) for someone to heal, then to buff, then something
// to attack, then loot to pick up; attacked, it fights back. It ends with the sub-task that runs
// when that one ends. It makes no proposals: the hero's behaviour makes it current.
//
// Saved form: {base ...} then the current sub-task's block: {walk_task {...}},
// {buff_entity_task {...}}, {heal_entity_task {...}}, {collect_loot_task {...}} or
// {attack_entity_task {...}}; the look timer is not saved.
#include "Game/AI/QuantTimer.h"
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/CollectLootTask/CollectLootTask.h"
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"
#include "Game/AI/Tasks/WalkTask.h"

namespace Game::AI {

class SearchAdventureTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::SearchAdventureTask";

    std::unique_ptr<Task> Clone() const override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    TaskStatus Update() override;
    bool IsInterruptible() const override;
    void OnNotify(xEntity::eNotify& notify) override;
    void OnInit() override;
    // An attacker that the current sub-task leaves alone is fought; always true.
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const WalkTask& Walk() const { return m_walk; }
    const BuffEntityTask& Buff() const { return m_buff; }
    const HealEntityTask& Heal() const { return m_heal; }
    const CollectLootTask& Collect() const { return m_collect; }
    const AttackEntityTask& Attack() const { return m_attack; }

private:
    // The first of heal, buff, attack and loot that has a proposal; null when none has.
    Task* FindWork();

    QuantTimer m_updateTimer{"SearchAdventureTask update timer"};
    WalkTask m_walk;
    BuffEntityTask m_buff;
    HealEntityTask m_heal;
    CollectLootTask m_collect;
    AttackEntityTask m_attack;
};

}  // namespace Game::AI
