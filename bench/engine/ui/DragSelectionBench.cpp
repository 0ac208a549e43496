// Drag selection over a scene of 1,000, 5,000 and 20,000 entities with a selection volume each,
// spread over a square map at the sample's density (about one entity per 25 square units), seen
// from above its middle: the time of one dragged rectangle over the middle quarter of the screen
// (the selection cleared and filled again), and how many it selects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selection.h"

namespace {

void BM_DragSelection(benchmark::State& state) {
    xScene::RegisterScene();
    xEntity::xRaw::ResetDefinitions();
    auto reader = xIo::xSdl::eReader::FromText("{volumes {volume \"body\" {box 0.4 0.4 0.9} {at 0 0 0.9}}}", "unit.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("unit"), reader);
    auto scene = std::make_unique<xScene::eScene>();
    const int count = static_cast<int>(state.range(0));
    const float side = std::sqrt(static_cast<float>(count) * 25.0f);
    xRnd::eGenerator placer;
    placer.SetState(1);
    for (int i = 0; i < count; ++i) {
        const Vec3 at(placer.Fraction() * side, placer.Fraction() * side, 0.0f);
        xEntity::eSpawn(xEntity::xRaw::eId("unit")).Position(at).Entity();
    }
    const xRender::eCamera saved = xRender::cameraPerspective;
    const float middle = side * 0.5f;
    xRender::cameraPerspective.SetView({middle, middle - 30.0f, 50.0f}, {middle, middle, 0.0f});
    const float w = static_cast<float>(xRender::screen.Width());
    const float h = static_cast<float>(xRender::screen.Height());
    const xGeometry::eBox3 region{{w * 0.25f, h * 0.25f, 0.0f}, {w * 0.75f, h * 0.75f, 1.0f}};

    xSceneControl::eSelectionEntity selection;
    size_t selected = 0;
    for (auto _ : state) {
        selection.Clear();
        selection.GenericSelect(region, xSceneControl::eSelectionEntity::DEFAULT_MASK);
        selected += static_cast<size_t>(selection.Size());
    }
    state.counters["selected"] = benchmark::Counter(static_cast<double>(selected), benchmark::Counter::kAvgIterations);
    selection.Clear();
    xRender::cameraPerspective = saved;
    scene.reset();
    xEntity::xRaw::ResetDefinitions();
}

BENCHMARK(BM_DragSelection)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
