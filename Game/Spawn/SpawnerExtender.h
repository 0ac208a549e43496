#pragma once
// Lets an entity (a city building, a lair) run spawn programs (entity extender
// "spawner_extender"): "Spawn prog" names programs of the mission, "Global prog" programs of the
// global data base, each list separated by spaces. Each name gets one executor (null when no
// program has the name); the executors run every game quant once the building's base is built,
// and a hit that leaves the entity's health at zero or below lets one post-spawning program,
// drawn at random, release its burst.
//
// Saved form: {spawn_progs "a b"} {global_spawn_progs ""} and per executor
// {sp_executor "<tag>" "<class>" ...its state...} ({sp_global_executor ...} for the global ones);
// older saves' {executor ...} and {global_executor ...} load too. A class the executor factory
// does not know is reported on the console with the factory's text and its block skipped.
#include <memory>
#include <string>
#include <vector>

#include "Game/Spawn/Executors/SpawnProgramExecutor.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace Game {

class SpawnProgramCollectionBase;

class SpawnerExtender : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "spawner_extender";
    static constexpr unsigned NC_HEALTH_AT_ZERO = 76;

    struct SpawnState {
        std::string type;
        int alive = 0;
        int maxCount = 0;
    };
    using Executors = std::vector<std::unique_ptr<SpawnProgramExecutor>>;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new SpawnerExtender; }
    static SpawnerExtender* FromEntity(const xEntity::eEntity* entity);

    void RebuildExecutors(const std::string& list);
    void RebuildGlobalExecutors(const std::string& list);
    void Quant();
    void OnSpawnerKilled();
    void GetSpawnStates(std::vector<SpawnState>& states) const;

    const std::string& GetProgramList() const { return m_list; }
    const std::string& GetGlobalProgramList() const { return m_globalList; }
    const Executors& GetExecutors() const { return m_executors; }
    const Executors& GetGlobalExecutors() const { return m_globalExecutors; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    static SpawnProgramCollectionBase* MissionPrograms();
    static SpawnProgramCollectionBase* GlobalPrograms();
    void Rebuild(Executors& executors, std::string& stored, const std::string& list, SpawnProgramCollectionBase* collection);
    // Reads "<tag>" "<class>" and the executor's state; null (block skipped) when it cannot be made.
    std::unique_ptr<SpawnProgramExecutor> LoadExecutor(xIo::xSdl::eReader& reader, SpawnProgramCollectionBase* collection);

    std::string m_list;
    std::string m_globalList;
    Executors m_executors;
    Executors m_globalExecutors;
};

}  // namespace Game
