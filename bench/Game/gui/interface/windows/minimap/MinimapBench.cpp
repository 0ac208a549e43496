// The minimap drawn every frame while 300 units are spawned in one second (60 frames of 5): each
// spawn empties the marks, so most frames rebuild them (µs per second of play); and one frame of
// a minimap of 300 units and 20 buildings whose marks stand (µs).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "Game/gui/interface/windows/minimap/MinimapFixture.h"
#include "engine/entity/Delete.h"
#include "bench/SampleData.h"

namespace {

class MinimapScene : public MinimapTest::MinimapFixture {
public:
    bool Start(benchmark::State& state) {
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        if (HasFailure()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        return true;
    }
    ~MinimapScene() override { TearDown(); }
    void TestBody() override {}
    static xEntity::eEntity* Unit(int i) {
        return Place("hero_lord", i % 2 ? "red" : "blue", Vec3(static_cast<float>(i % 200), static_cast<float>((i * 7) % 200), 0.0f));
    }
    static void Hall(int i) { Place("hall_lords", "red", Vec3(static_cast<float>(i * 10), 20.0f, 0.0f)); }
    static void Frame() {
        Render().GetRenderCache()->Clear();
        Map().Draw(Render());
    }
};

void BM_MinimapWhile300UnitsSpawnInOneSecond(benchmark::State& state) {
    MinimapScene scene;
    if (!scene.Start(state)) return;
    std::vector<xEntity::eEntity*> spawned;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            for (int i = 0; i < 5; ++i) spawned.push_back(MinimapScene::Unit(frame * 5 + i));
            MinimapScene::Frame();
        }
        state.PauseTiming();
        for (xEntity::eEntity* unit : spawned) xEntity::Delete(unit);
        spawned.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MinimapWhile300UnitsSpawnInOneSecond)->Unit(benchmark::kMicrosecond);

void BM_MinimapFrameOf300UnitsAnd20Buildings(benchmark::State& state) {
    MinimapScene scene;
    if (!scene.Start(state)) return;
    for (int i = 0; i < 300; ++i) MinimapScene::Unit(i);
    for (int i = 0; i < 20; ++i) MinimapScene::Hall(i);
    MinimapScene::Frame();
    for (auto _ : state) MinimapScene::Frame();
}
BENCHMARK(BM_MinimapFrameOf300UnitsAnd20Buildings)->Unit(benchmark::kMicrosecond);

}  // namespace
