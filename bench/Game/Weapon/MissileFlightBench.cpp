// The cost of missiles in flight: one quant of 100, 500 and 2,000 arrows, each re-aiming at its
// target's chest and stepping along its parabola (a missile that arrives is replaced, so the count
// holds).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game/Weapon/Missile.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"

namespace {

// The id also names the reader's source, as "bench_arrow.def". A definition has to be installed
// before SpawnAt asks for its id.
void Install(const char* id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

xEntity::eEntity* SpawnAt(xScene::eScene& scene, const char* id, const Vec3& at) {
    return xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(at).World(&scene.World());
}

void BM_MissilesInFlight(benchmark::State& state) {
    xScene::eScene* scene = GameBench::NewGameScene();
    Install("bench_target", R"({skeleton {bone "root" {bone "chest_fx_point"}}})");
    // The "missile" extender is what launch relies on: it uses the result of Missile::FromEntity
    // without a null check.
    Install("bench_arrow", R"({skeleton {bone "root"}} {extenders {"missile"}})");
    const int count = static_cast<int>(state.range(0));
    std::vector<xEntity::eEntity*> targets;
    // Soft links, because arrows vanish during the flight: a link to a removed arrow yields null
    // from Get(), where a plain pointer would dangle.
    std::vector<eSoftLink<xEntity::eEntity>> arrows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        targets.push_back(SpawnAt(*scene, "bench_target", Vec3(static_cast<float>(i % 50) * 4.0f + 60.0f, static_cast<float>(i / 50) * 4.0f, 0.0f)));
    // Puts arrow i in slot i, both at the start and as a replacement. Arrows start in rows of 50,
    // spaced 4 apart, each 60 short of its own target along x: arrow 120 starts at (80, 8, 1) and
    // its target stands at (140, 8, 0).
    const auto launch = [&](int i) {
        const Vec3 start(static_cast<float>(i % 50) * 4.0f, static_cast<float>(i / 50) * 4.0f, 1.0f);
        xEntity::eEntity* arrow = SpawnAt(*scene, "bench_arrow", start);
        Game::Missile::FromEntity(arrow)->Setup(start, targets[static_cast<std::size_t>(i)], {}, 13.0f);
        arrows[static_cast<std::size_t>(i)] = arrow;
    };
    for (int i = 0; i < count; ++i) launch(i);
    for (auto _ : state) {
        scene->Quant(70);
        // Replacing arrived arrows is kept out of the measured time, yet must happen before the
        // next quant, or fewer than count missiles would be in flight.
        state.PauseTiming();
        for (int i = 0; i < count; ++i)
            if (!arrows[static_cast<std::size_t>(i)].Get()) launch(i);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The scene goes first, with the entities spawned from these definitions, and only then the
    // definitions.
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_MissilesInFlight)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
