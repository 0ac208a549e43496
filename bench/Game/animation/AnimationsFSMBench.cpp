// The animation machine's work: the machine ticks of 100, 1,000 and 3,000 units in one scene in
// game mode, each looping a work state whose animation sends frame notifications (time per quant);
// and request paths found on machines of 10, 35 and 70 states in a ring with shortcuts.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/AI/RegisterAI.h"
#include "Game/animation/AnimationsFSM.h"
#include "Game/animation/RegisterAnimation.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

// A looped strike of 0.5 s with three notifications on the way and one at its end.
const char* const UNIT = R"({skeleton {bone "root"}} {properties {"speed_property"}}
{animations {clip "strike" {length 0.5}}}
{fsm {state "strike" {active} {requests "strike"}}}
{extenders {"fsm.animationsfsm" {statework "strike" {looped}
    {animname "strike" {frame 3 "a"} {frame 7 "b"} {frame 11 "c"} {frame -1 "end"}}}}})";

struct Scene {
    Scene() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
        Game::RegisterAI();
        Game::RegisterAnimation();
        scene = new xScene::eScene(true);
        scene->GameMode(true);
    }
    ~Scene() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    static void Define(const std::string& id, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    xEntity::eEntity* Spawn(const char* id) { return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&scene->World()); }
    xScene::eScene* scene = nullptr;
};

void BM_MachineTicks(benchmark::State& state) {
    Scene scene;
    Scene::Define("striker", UNIT);
    const int units = static_cast<int>(state.range(0));
    for (int i = 0; i < units; ++i) scene.Spawn("striker");
    for (auto _ : state) scene.scene->Quant(16);
    state.SetItemsProcessed(state.iterations() * units);
}
BENCHMARK(BM_MachineTicks)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// n states in a ring, each also leading three states ahead; every state answers its own tag.
std::string Ring(int n) {
    std::string text = "{fsm";
    for (int i = 0; i < n; ++i)
        text += " {state \"s" + std::to_string(i) + "\" {active} {requests \"t" + std::to_string(i) + "\"} {next \"s" +
                std::to_string((i + 1) % n) + "\" \"s" + std::to_string((i + 3) % n) + "\"}}";
    return text + "} {extenders {\"fsm.animationsfsm\"}}";
}

void BM_RequestPath(benchmark::State& state) {
    Scene scene;
    const int n = static_cast<int>(state.range(0));
    Scene::Define("ring", Ring(n));
    auto* machine = Game::Animation::GetAnimationsFSM(scene.Spawn("ring"));
    const eTag farthest("t" + std::to_string(n - 1));
    std::vector<int> path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(machine->FindRequestPath(farthest, path));
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_RequestPath)->Arg(10)->Arg(35)->Arg(70);

}  // namespace
