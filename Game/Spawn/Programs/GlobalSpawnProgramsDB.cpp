#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"

namespace Game {

namespace {

GlobalSpawnProgramsDB* g_globalSpawnPrograms = nullptr;

}  // namespace

GlobalSpawnProgramsDB* GlobalSpawnProgramsDB::Get() { return g_globalSpawnPrograms; }

void GlobalSpawnProgramsDB::Install(GlobalSpawnProgramsDB* instance) { g_globalSpawnPrograms = instance; }

}  // namespace Game
