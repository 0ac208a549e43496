/*
 * Owns the factory that makes executors from their class names, and fills it with the city and
 * lair kinds.
 */
#include "Game/Spawn/Executors/SpawnProgramExecutor.h"

#include "Game/Spawn/Executors/CitySpawnProgramExecutor.h"
#include "Game/Spawn/Executors/LairSpawnProgramExecutor.h"

namespace Game {

SpawnProgramExecutorFactory& SpawnExecutorFactory() {
    // Built on the first call, so callers don't depend on the initialisation order of other files.
    static SpawnProgramExecutorFactory factory;
    return factory;
}

void RegisterSpawnExecutors() {
    SpawnProgramExecutorFactory& factory = SpawnExecutorFactory();
    // Both kinds are registered together, so finding the city one means the lair one is there too.
    if (factory.Has(CitySpawnProgramExecutor::CLASS_NAME)) return;
    factory.Register(CitySpawnProgramExecutor::CLASS_NAME,
                     std::make_unique<Utility::TrivialConstructorObjectCreator<CitySpawnProgramExecutor, SpawnProgramExecutor>>(
                         "class Game::CitySpawnProgramExecutor"));
    factory.Register(LairSpawnProgramExecutor::CLASS_NAME,
                     std::make_unique<Utility::TrivialConstructorObjectCreator<LairSpawnProgramExecutor, SpawnProgramExecutor>>(
                         "class Game::LairSpawnProgramExecutor"));
}

}  // namespace Game
