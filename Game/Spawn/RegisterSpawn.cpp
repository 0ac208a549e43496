/*
 * Makes the spawning area known to the engine by registering its scene and entity extenders,
 * console command, prerequisites, executors, AI tasks, editor bar and tunables. The last tunable
 * is held in a function-local static, so its registration runs on the first call only.
 */
#include "Game/Spawn/RegisterSpawn.h"

#include "Game/Buildings/BuildingConditions.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "Game/Spawn/Building/TestBSPFCommand.h"
#include "Game/Spawn/Editor/SpawnProgramEditorBar.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/Executors/SpawnProgramExecutor.h"
#include "Game/Spawn/KeepPopulation.h"
#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityBase.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "Game/Spawn/SpawnerExtender.h"
#include "Game/Spawn/Tasks/DefaultAITask.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/MultiplayerTunable.h"

namespace Game {

void RegisterSpawn() {
    Utility::RegisterSceneExtender<BuildingSpawnPlaceFinder>(1);
    BuildingSpawnPlaceFinder::RegisterTunables();
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqTestBSPF>("zqTestBSPF");
    // Called for its effect of setting up the flag; the result is not needed here.
    BuildingCondition_CheckSpecialZone::NeedSpecialZoneFlag();
    // Must run before the first prerequisite collection is built, because its constructor looks
    // the kinds up once and keeps null for those it misses.
    RegisterSpawnPrerequsities();
    RegisterSpawnExecutors();
    RegisterDefaultAITasks();
    Utility::RegisterSceneExtender<SpawnProgramCollection>(1);
    // The choice lists pick out buildings by this extender and the next one.
    Utility::RegisterEntityExtender<SpawnerExtender>();
    Utility::RegisterEntityExtender<EntitySpawner>();
    // Buildings and sewers that keep their residents through their spawner.
    Utility::RegisterEntityExtender<KeepPopulation>();
    xSceneControl::SpawnProgramEditorBar::Register();
    // The purse a unit gets when the delayed upgrade replaces it by its upgraded type.
    static const xSet::eFloat& upgradedTreasures = RegisterSimulationFloat("zqDefaultUpgradedUnitTreasures", 100.0f);
    (void)upgradedTreasures;
}

}  // namespace Game
