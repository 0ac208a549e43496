#pragma once
// The spawn programs every mission shares, read once at start-up from
// "/gameData/spawn/global_spawn_settings.set". The application object owns the one instance and
// installs it here; spawners reach it through Get (null before start-up and after shut-down).
#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"

namespace Game {

class GlobalSpawnProgramsDB : public SpawnProgramCollectionBase {
public:
    static constexpr const char* PATH = "/gameData/spawn/global_spawn_settings.set";

    static GlobalSpawnProgramsDB* Get();
    // Reads the file (a malformed one throws xIo::xSdl::EFormat naming it); a missing one writes
    // "Can not find gloabla spawn settings. File <path> not exist. Global spawnSettings is NULL"
    // and leaves the collection empty.
    void Load();
    // The owner installs its instance (null: none).
    static void Install(GlobalSpawnProgramsDB* instance);
};

}  // namespace Game
