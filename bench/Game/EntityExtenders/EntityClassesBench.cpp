// The class tests that AI and interface code ask of every entity they look at: IsHero and IsUnit
// over 10,000 entities, half of them heroes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"

namespace {

// Owns a world without a scene, and keeps bare pointers to the 10,000 entities spawned into it.
struct Population {
    Population() {
        // Definitions and the extender registry are shared by the whole process, so whatever an
        // earlier benchmark left is cleared before this one registers its own.
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        Game::RegisterEntityExtenders();
        world = std::make_unique<xEntity::eWorld>();
        xEntity::eWorld::SetCurrent(world.get());
        // Both definitions carry "unit" but only this one carries "hero". Odd indices use it, so
        // 5,000 entities have the hero class and all 10,000 the unit class.
        Install("hero_warrior", R"({extenders {"entityclasses" "unit" "hero" "warrior"}})");
        Install("peasant", R"({extenders {"entityclasses" "unit" "peasant" "citizen"}})");
        for (int i = 0; i < 10000; ++i)
            entities.push_back(xEntity::eSpawn(xEntity::xRaw::eId(i % 2 ? "hero_warrior" : "peasant")).World(world.get()));
    }
    ~Population() {
        // The pointers are dropped before the world they point into is destroyed, and the
        // definitions and registry are reset last.
        entities.clear();
        world.reset();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
    }
    static void Install(const char* id, const char* text) {
        auto reader = xIo::xSdl::eReader::FromText(text, id);
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    std::unique_ptr<xEntity::eWorld> world;
    std::vector<xEntity::eEntity*> entities;
};

void BM_IsHeroIsUnit(benchmark::State& state) {
    Population population;
    for (auto _ : state) {
        int heroes = 0;
        int units = 0;
        for (const xEntity::eEntity* entity : population.entities) {
            heroes += Game::EntityClasses::IsHero(entity);
            units += Game::EntityClasses::IsUnit(entity);
        }
        benchmark::DoNotOptimize(heroes);
        benchmark::DoNotOptimize(units);
    }
    // Counts entities, not tests: each one is asked two questions. The 10000 must match the loop
    // in Population's constructor.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_IsHeroIsUnit);

}  // namespace
