#pragma once
// The spawn programs every mission shares, read once at start-up from
// "/gameData/spawn/global_spawn_settings.set". The application object owns the one instance and
// installs it here; spawners reach it through Get (null before start-up and after shut-down).
// When the level editor saves (engine event 13073, outside game mode) the programs are written
// whole to the editor's copy in the profile, "@/editor/gameData/spawn/global_spawn_settings.set",
// never over the shipped file.
#include <string>

#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"
#include "engine/core/Eventable.h"

namespace Game {

class GlobalSpawnProgramsDB : public SpawnProgramCollectionBase, public eEventable {
public:
    GlobalSpawnProgramsDB();
    ~GlobalSpawnProgramsDB() override;

    static constexpr const char* PATH = "/gameData/spawn/global_spawn_settings.set";

    static GlobalSpawnProgramsDB* Get();
    // Reads the file (a malformed one throws xIo::xSdl::EFormat naming it); a missing one writes
    // "Can not find gloabla spawn settings. File <path> not exist. Global spawnSettings is NULL"
    // and leaves the collection empty.
    void Load();
    // Writes the programs to the editor's copy; false (said on the console) when it cannot.
    bool Store();
    // The repository name Store writes ("" when the profile refuses it).
    static std::string EditorPath();
    void HandleEvent(const eEvent& event) override;
    // The owner installs its instance (null: none).
    static void Install(GlobalSpawnProgramsDB* instance);
};

}  // namespace Game
