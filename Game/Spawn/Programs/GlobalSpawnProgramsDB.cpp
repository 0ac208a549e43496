#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

namespace {

GlobalSpawnProgramsDB* g_globalSpawnPrograms = nullptr;

}  // namespace

GlobalSpawnProgramsDB* GlobalSpawnProgramsDB::Get() { return g_globalSpawnPrograms; }

void GlobalSpawnProgramsDB::Load() {
    if (!xIo::xRepository::Exist(PATH)) {
        xConsole::eWriter() << "Can not find gloabla spawn settings. File " << PATH << " not exist. Global spawnSettings is NULL" << xConsole::endl;
        return;
    }
    xIo::xSdl::eReader reader(PATH);
    if (reader.Check(4)) LoadPrograms(reader);
}

void GlobalSpawnProgramsDB::Install(GlobalSpawnProgramsDB* instance) { g_globalSpawnPrograms = instance; }

}  // namespace Game
