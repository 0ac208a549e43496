#pragma once
// The running state of one spawn program on one spawner: its timer, what it spawned and when it
// spawns next. Made by the program's spawn type, or by class name from the executor factory when
// a spawner is loaded; saved with the spawner under its class name.
#include <memory>
#include <string>

#include "Game/Utility/ISDLSerialized.h"
#include "Game/Utility/ObjectFactory.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnProgram;
class SpawnProgramCollectionBase;

class SpawnProgramExecutor : public Utility::ISDLSerialized {
public:
    ~SpawnProgramExecutor() override = default;
    // The base stores the tag; the executors also link the spawner and the program of that tag.
    virtual void Init(const eTag& tag, xEntity::eEntity*, SpawnProgramCollectionBase*) { m_tag = tag; }
    virtual void Update(xEntity::eEntity* spawner) = 0;
    virtual const xEntity::xRaw::eId& GetSpawnTypeId() const = 0;
    virtual int GetAliveCount() = 0;
    virtual int GetMaxCount() const = 0;
    virtual SpawnProgram* GetProgram() const = 0;
    virtual void OnSpawnerKilled(xEntity::eEntity*) {}
    virtual const char* GetClassName() const = 0;
    virtual std::unique_ptr<SpawnProgramExecutor> Clone() const = 0;

    const eTag& GetTag() const { return m_tag; }

private:
    eTag m_tag;
};

using SpawnProgramExecutorFactory = Utility::ObjectFactory<SpawnProgramExecutor, string>;
// The one factory of executors by class name.
SpawnProgramExecutorFactory& SpawnExecutorFactory();
// Registers "CitySpawnProgramExecutor" and "LairSpawnProgramExecutor" (once).
void RegisterSpawnExecutors();

}  // namespace Game
