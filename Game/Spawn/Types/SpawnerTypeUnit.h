#pragma once
// The spawn type of programs that put units into the world: a unit of the raw type at the
// spawner's door ("door_p" of its current level), for the chosen kingdom, under the unique "name"
// (a name another entity bears already: nothing comes out), with the
// "tag", at the "level", placed facing away from the spawner, with the first order of its default
// AI task ("AI task/task" and the task's parameters). With "postspawn" set, a lethal hit on the
// spawner may release a burst of units at the spawner, tracked by nobody.
//
// A spawner without door bone writes "Can not find door_p in logovo <name>" and spawns nothing.
#include <memory>
#include <string>

#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityCollection.h"
#include "Game/Spawn/SpawnNationalityChoice.h"
#include "Game/Spawn/Tasks/DefaultAITask.h"
#include "Game/Spawn/Types/SpawnTypeImp.h"

namespace Game {

class SpawnerTypeUnit : public SpawnTypeImp {
public:
    SpawnerTypeUnit();
    ~SpawnerTypeUnit() override;

    void DDA_Handle() override;
    xEntity::eEntity* Spawn(xEntity::eEntity* spawner, const Vec3& position) override;
    xEntity::eEntity* SpawnFromSpawner(xEntity::eEntity* spawner) override;
    std::unique_ptr<SpawnProgramExecutor> CreateExecutor(xEntity::eEntity* spawner, const eTag& tag,
                                                         SpawnProgramCollectionBase* collection) override;
    void PostSpawn(xEntity::eEntity* spawner, int count) override;
    bool IsPostSpawn() const override { return m_postSpawn; }
    bool CheckPrerequisites(const xEntity::eEntity* spawner) const override { return m_prerequsities.Check(spawner); }

    void SetName(const std::string& name) { m_name = name; }
    void SetTag(const std::string& tag) { m_tag = tag; }
    void SetLevel(int level) { m_level = level; }
    void SetPostSpawn(bool postSpawn) { m_postSpawn = postSpawn; }
    SpawnNationalityChoice& Nationality() { return m_nationality; }
    SpawnProgramPrerequsityCollection& Prerequsities() { return m_prerequsities; }
    // The task of the kind (a new one unless the current one is of that kind; null for a kind
    // without creator).
    void SetTaskKind(int kind);
    int GetTaskKind() const { return m_taskKind; }
    DefaultAITask* GetTask() const { return m_task.get(); }

private:
    void HandleTask();

    std::string m_name;
    std::string m_tag;
    SpawnNationalityChoice m_nationality;
    int m_level = 0;
    int m_taskKind = DefaultAITask::NONE;
    SpawnProgramPrerequsityCollection m_prerequsities;
    bool m_postSpawn = true;
    std::unique_ptr<DefaultAITask> m_task;
};

}  // namespace Game
