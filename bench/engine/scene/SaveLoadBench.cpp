// A game save (scene manager mode 2: the map, the mission and the state written to new files and
// put in place together, synced to the disk) and its restore (mode 49: the three files read and
// checked, the old scene closed, the saved one rebuilt and spawned), for scenes of 500, 5,000 and
// 20,000 entities: the time of each and the size of the files, as a scale curve.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Repository.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameBlockStandIns.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE = "@/saves/singles/save0/";

// The sample level with heroes added until the scene holds `count` entities.
bool BuildScene(benchmark::State& state, int count) {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    xIo::xRepository::Reset();
    if (!xIo::xRepository::Mount(folder ? folder : "data/sample", "/")) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return false;
    }
    static const fs::path profile = fs::temp_directory_path() / "tarvane-save-bench";
    fs::remove_all(profile);
    fs::create_directories(profile);
    setenv("TARVANE_PROFILE_DIR", profile.c_str(), 1);
    xScene::RegisterScene();
    TestSupport::RegisterGameBlockStandIns();
    xScene::eManager load(1);
    load.Prepare(xScene::eLocation("single_missions/sample:sample"));
    if (!load.Process()) {
        state.SkipWithError("the sample level did not load");
        return false;
    }
    for (int i = xScene::eScene::the->EntityCount(); i < count; ++i) {
        const Vec3 at{static_cast<float>(i % 200) * 0.5f, static_cast<float>(i / 200) * 0.5f, 0.0f};
        xEntity::eSpawn(xEntity::xRaw::eId("hero_warrior")).Position(at).Entity();
    }
    return true;
}

xScene::eManager& Named(xScene::eManager& manager) {
    manager.MapName(std::string(SAVE) + "map.sav");
    manager.MissionName(std::string(SAVE) + "mission.sav");
    manager.StateName(std::string(SAVE) + "state.sav");
    manager.LocationPath("single_missions/sample/sample");
    return manager;
}

double SaveBytes() {
    double bytes = 0;
    for (const char* name : {"map.sav", "mission.sav", "state.sav"})
        bytes += static_cast<double>(fs::file_size(xIo::xRepository::File(std::string(SAVE) + name)));
    return bytes;
}

void BM_SaveGame(benchmark::State& state) {
    if (!BuildScene(state, static_cast<int>(state.range(0)))) return;
    for (auto _ : state) {
        xScene::eManager save(2);
        if (!Named(save).Process()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.counters["entities"] = static_cast<double>(xScene::eScene::the->EntityCount());
    state.counters["bytes"] = SaveBytes();
    xScene::Close();
}
BENCHMARK(BM_SaveGame)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_RestoreGame(benchmark::State& state) {
    if (!BuildScene(state, static_cast<int>(state.range(0)))) return;
    xScene::eManager save(2);
    if (!Named(save).Process()) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        xScene::eManager restore(49);
        if (!Named(restore).Process()) {
            state.SkipWithError("the restore failed");
            break;
        }
    }
    state.counters["entities"] = static_cast<double>(xScene::eScene::the->EntityCount());
    state.counters["bytes"] = SaveBytes();
    xScene::Close();
}
BENCHMARK(BM_RestoreGame)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
