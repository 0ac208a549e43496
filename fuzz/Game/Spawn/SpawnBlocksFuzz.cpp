// libFuzzer target: the stored data of spawning. The same bytes are read as the mission's spawn
// programs (and as the global programs file, which is one block of them), as a spawner extender's
// saved block (its lists and executors by class name, the older forms), as an entity spawner's
// (ranges, timer, members, schedule, alive entities) and as each executor's own state; then both
// spawners play a few seconds of game time, a crowd starts, a lethal hit releases a burst, the
// states are asked, and everything is stored again. The bytes are read as the building spawn place
// finder's saved block too (its candidate table's order), and stored again. Any bytes end in data or in EFormat, never in
// a crash, a hang, another exception or the end of the program; no crowd passes its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "Game/Spawn/Building/SpawnCandidateTable.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/Executors/CitySpawnProgramExecutor.h"
#include "Game/Spawn/Executors/LairSpawnProgramExecutor.h"
#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "Game/Spawn/SpawnerExtender.h"
#include "Game/Spawn/Types/SpawnerTypeUnit.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const LAIR = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
{extenders {"building"} {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}}
           {"health" {value_new {max 100.0}}} {"spawner_extender" {spawn_progs "raiders houses"} {global_spawn_progs "raiders"}}
           {"entityspawner" {count 1 3} {seccrowdperiod 1.0 2.0} {crowdmembership "fuzz_raider"}}})";
const char* const RAIDER = R"({extenders {"entitynationality"} {"entityclasses" "unit"}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

// A unit program "raiders" and a building program "houses" (which has no building to raise).
void AddPrograms(Game::SpawnProgramCollectionBase& collection) {
    Game::SpawnProgram* raiders = collection.Add("raiders");
    static_cast<Game::SpawnerTypeUnit*>(raiders->GetSpawnType(Game::SpawnProgram::TYPE_UNITS))->SetRawId(xEntity::xRaw::eId("fuzz_raider"));
    raiders->SetCountText("1 3");
    raiders->SetMaxCount(4);
    raiders->SetFirstWave(true);
    collection.Add("houses")->SetSpawnTypeIndex(Game::SpawnProgram::TYPE_BUILDINGS);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_lair", LAIR);
    FuzzSupport::Install("fuzz_raider", RAIDER);
    if (Game::Kingdoms* kingdoms = Game::Kingdoms::Get()) kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("k1")));
    Game::GlobalSpawnProgramsDB global;
    Game::GlobalSpawnProgramsDB::Install(&global);
    AddPrograms(global);
    Read(bytes, [&](xIo::xSdl::eReader& r) {
        if (r.Check(4)) global.LoadPrograms(r);
    });
    Game::SpawnProgramCollection* mission = Game::SpawnProgramCollection::Get();
    if (mission) {
        AddPrograms(*mission);
        Read(bytes, [&](xIo::xSdl::eReader& r) { mission->LoadPrograms(r); });
    }

    xEntity::eEntity* lair = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_lair")).World(&scene.World());
    Game::SpawnerExtender* spawner = Game::SpawnerExtender::FromEntity(lair);
    if (spawner) Read(bytes, [&](xIo::xSdl::eReader& r) { spawner->Load(r); });
    Game::EntitySpawner* crowd = Game::EntitySpawner::FromEntity(lair);
    if (crowd) Read(bytes, [&](xIo::xSdl::eReader& r) { crowd->Load(r); });
    Game::LairSpawnProgramExecutor lairExecutor;
    lairExecutor.Init(eTag("raiders"), lair, mission);
    Read(bytes, [&](xIo::xSdl::eReader& r) { lairExecutor.Load(r); });
    Game::CitySpawnProgramExecutor cityExecutor;
    cityExecutor.Init(eTag("houses"), lair, mission);
    Read(bytes, [&](xIo::xSdl::eReader& r) { cityExecutor.Load(r); });

    scene.GameMode(true);
    for (int quant = 0; quant < 12; ++quant) {
        eQuantImpl::Advance(500);
        if (spawner) spawner->Quant();
        if (crowd) crowd->Quant();
        lairExecutor.Update(lair);
        cityExecutor.Update(lair);
    }
    if (crowd) {
        const std::size_t before = crowd->GetSchedule().size();
        crowd->StartCrowd();
        if (crowd->GetSchedule().size() - before > static_cast<std::size_t>(Game::EntitySpawner::MAX_CROWD)) std::abort();
    }
    if (spawner) {
        spawner->OnSpawnerKilled();
        std::vector<Game::SpawnerExtender::SpawnState> states;
        spawner->GetSpawnStates(states);
        for (const Game::SpawnerExtender::SpawnState& state : states)
            if (state.maxCount < 0 || state.maxCount > Game::SpawnProgram::MAX_COUNT) std::abort();
    }
    Write([&](xIo::xSdl::eWriter& w) { lair->Store(w); });
    Write([&](xIo::xSdl::eWriter& w) { lairExecutor.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { cityExecutor.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { global.StoreItems(w); });
    if (mission) Write([&](xIo::xSdl::eWriter& w) { mission->StoreTo(w, xScene::PLACE_MISSION); });
    if (Game::BuildingSpawnPlaceFinder* finder = Game::BuildingSpawnPlaceFinder::Get()) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { finder->LoadFrom(r, xScene::PLACE_MISSION); });
        Write([&](xIo::xSdl::eWriter& w) { finder->StoreTo(w, xScene::PLACE_MISSION); });
    }
    // The tables outlive the scene: the next input starts without one.
    Game::SpawnCandidateTable::ClearAll();
    xScene::Close();
    Game::GlobalSpawnProgramsDB::Install(nullptr);
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
