// Spatial queries over a scene of 1,000, 5,000 and 20,000 entities with a volume each, spread over
// a square map at the sample's density of about one entity per 25 square units: the time of one
// sphere query (radius 10) and of one oriented-box query (12 x 8, turned) at random places, so
// that the time per query shows how it grows with the number of entities.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Spatial.h"

namespace {

// A scene of `count` entities, each with a 0.8 x 0.8 x 1.8 volume.
std::unique_ptr<xScene::eScene> MakeScene(int count, float& side) {
    xScene::RegisterScene();
    xEntity::xRaw::ResetDefinitions();
    auto reader = xIo::xSdl::eReader::FromText("{volumes {volume \"body\" {box 0.4 0.4 0.9} {at 0 0 0.9}}}", "unit.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("unit"), reader);
    auto scene = std::make_unique<xScene::eScene>();
    side = std::sqrt(static_cast<float>(count) * 25.0f);
    xRnd::eGenerator placer;
    placer.SetState(1);
    for (int i = 0; i < count; ++i) {
        const Vec3 at(placer.Fraction() * side, placer.Fraction() * side, 0.0f);
        xEntity::eSpawn(xEntity::xRaw::eId("unit")).Position(at).Entity();
    }
    // The first query takes the spawns into the storage; it is not timed.
    xSpatial::_IntersectMain(xGeometry::eBoundingSphere(xGeometry::eSphere3{{0, 0, 0}, 1}), 1);
    return scene;
}

template <class MakeShape>
void Queries(benchmark::State& state, MakeShape make) {
    float side = 0.0f;
    auto scene = MakeScene(static_cast<int>(state.range(0)), side);
    xRnd::eGenerator where;
    where.SetState(7);
    size_t found = 0;
    for (auto _ : state) {
        const auto shape = make(Vec2(where.Fraction() * side, where.Fraction() * side));
        const auto hits = xSpatial::_IntersectMain(*shape, 1);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["found per query"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
    scene.reset();
    xEntity::xRaw::ResetDefinitions();
}

void BM_SpatialSphereQuery(benchmark::State& state) {
    Queries(state, [](const Vec2& p) {
        return std::make_unique<xGeometry::eBoundingSphere>(xGeometry::eSphere3{{p, 1.0f}, 10.0f});
    });
}

void BM_SpatialBoxQuery(benchmark::State& state) {
    Queries(state, [](const Vec2& p) {
        return std::make_unique<xGeometry::eBoundingObb2>(xGeometry::eObb2{p, Vec2(0.8f, 0.6f), {6.0f, 4.0f}});
    });
}

BENCHMARK(BM_SpatialSphereQuery)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpatialBoxQuery)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
