// The entity sounds' hot paths.
// - BM_SoundSceneQuant: one scene quant (16 ms) of a ready scene with 100, 1,000 and 5,000
//   entities whose generic sound groups restart on a timer with a random part, and a full ask
//   queue of 16 lines still waiting (filled again, off the clock, when the lines have played);
//   the time is per quant, and the complexity fit gives the scale curve.
// - BM_BuildingHealthSounds: 1,000 buildings hit in one quant, each telling the sound logic of its
//   health change (`OnBuildingHealthChanged`, a mark crossed each time, so the live sounds of the
//   building group change); items per second is buildings per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Game/Sound/AskManager.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/RegisterSound.h"
#include "bench/Game/GameScene.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Location.h"

namespace {

// A ready scene with the sound logic, over a temporary folder holding the sounds and a voice
// table in which a warrior speaks every ask after a long pause.
class EntitySoundBenchScene {
public:
    EntitySoundBenchScene() {
        m_folder = std::filesystem::temp_directory_path() / ("tarvane-entity-sound-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder / "sound");
        std::filesystem::create_directories(m_folder / "gamedata" / "units");
        std::ofstream(m_folder / "sound" / "bell.wav") << "bench";
        std::ofstream table(m_folder / "gamedata" / "units" / "ask.xml");
        table << "<Asks><UnitsAskList><warrior>";
        for (const char* ask : {"hero", "fight", "level_up", "pay_duty", "collect_duty", "help", "theft", "repair", "buying",
                                "purchase", "go_safety_building_fear", "go_safety_building_lazy", "assign_leader",
                                "collect_loot", "search_adventure", "attack_quest", "protect_quest"})
            table << "<" << ask << "><f_prob>1.0</f_prob><b_use_skip_counter>false</b_use_skip_counter>"
                  << "<f_min_pause>1000.0</f_min_pause><s_val0>bell</s_val0></" << ask << ">";
        table << "</warrior></UnitsAskList></Asks>";
        table.close();
        xIo::xRepository::Reset();
        xIo::xRepository::Mount(m_folder.string(), "/");
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
        GameBench::NewGameScene();
        Game::RegisterSound();
        xScene::Close();
        xScene::eManager manager(xScene::eManager::MODE_LOAD);
        manager.Prepare(xScene::eLocation());
        manager.Process();
        xScene::eScene::the->GameMode(true);
        xRender::cameraPerspective.SetView(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
    }
    ~EntitySoundBenchScene() {
        xScene::Close();
        xIo::xRepository::Reset();
        std::filesystem::remove_all(m_folder);
    }
    static void Define(const char* id, const char* text) {
        auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    static xEntity::eEntity* Spawn(const char* id, float x) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World()).Position(Vec3(x, 0.0f, 0.0f));
    }

private:
    std::filesystem::path m_folder;
};

void BM_SoundSceneQuant(benchmark::State& state) {
    EntitySoundBenchScene scene;
    EntitySoundBenchScene::Define(
        "bench_bell", R"({extenders {"sound" {generic {desc {param {name "bell.wav"} {posi}}} {timer {range 0.2} {rand 0.3}}}}})");
    EntitySoundBenchScene::Define("bench_warrior", R"({extenders {"entityclasses" "unit" "warrior"}})");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) EntitySoundBenchScene::Spawn("bench_bell", static_cast<float>(i % 50));
    Game::Sound::AskManager* asks = Game::Sound::AskManager::Get();
    xEntity::eEntity* warrior = EntitySoundBenchScene::Spawn("bench_warrior", 1.0f);
    const auto fillQueue = [&] {
        for (int a = 0; a < asks->AskKinds().Size(); ++a) asks->Ask(warrior, asks->AskKinds()[a]);
    };
    fillQueue();
    for (int i = 0; i < 10; ++i) xScene::eScene::the->Quant(16);
    for (auto _ : state) {
        xScene::eScene::the->Quant(16);
        // A line waits 1,000 s of game time; once lines have played the queue is filled again.
        if (!asks->Queue().Full()) {
            state.PauseTiming();
            fillQueue();
            state.ResumeTiming();
        }
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SoundSceneQuant)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_BuildingHealthSounds(benchmark::State& state) {
    EntitySoundBenchScene scene;
    EntitySoundBenchScene::Define("bench_house", R"({extenders {"sound" {destroyable_building
        {building_25_live {desc {param {name "bell.wav"} {looped} {posi}}}}
        {building_50_live {desc {param {name "bell.wav"} {looped} {posi}}}}
        {building_75_live {desc {param {name "bell.wav"} {looped} {posi}}}}}}})");
    constexpr int BUILDINGS = 1000;
    std::vector<xEntity::eEntity*> houses;
    for (int i = 0; i < BUILDINGS; ++i) houses.push_back(EntitySoundBenchScene::Spawn("bench_house", static_cast<float>(i % 50)));
    bool low = false;
    for (auto _ : state) {
        // Down past 25 %, then up past 75 %: each hit crosses a mark.
        low = !low;
        for (xEntity::eEntity* house : houses) Game::Sound::OnBuildingHealthChanged(house, low ? 80.0f : 20.0f, low ? 20.0f : 90.0f);
    }
    state.SetItemsProcessed(state.iterations() * BUILDINGS);
}
BENCHMARK(BM_BuildingHealthSounds)->Unit(benchmark::kMicrosecond);

}  // namespace
