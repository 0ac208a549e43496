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
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/CollectLootTask/CollectLootTask.h"
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"
#include "Game/AI/Tasks/RoamingTask.h"

namespace Game::AI {

class SearchAdventureTask : public RoamingTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::SearchAdventureTask";

    SearchAdventureTask() : RoamingTask("SearchAdventureTask update timer") {}

    std::unique_ptr<Task> Clone() const override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    void OnInit() override;
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const BuffEntityTask& Buff() const { return m_buff; }
    const HealEntityTask& Heal() const { return m_heal; }
    const CollectLootTask& Collect() const { return m_collect; }

private:
    float LookPeriod() const override;
    // The first of heal, buff, attack and loot that has a proposal.
    Task* FindWork() override;

    BuffEntityTask m_buff;
    HealEntityTask m_heal;
    CollectLootTask m_collect;
};

}  // namespace Game::AI
