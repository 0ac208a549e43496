// The cost of the senses: sight and the safety field.
// - BM_SensorSweep: 250, 500 and 1,000 sensors (every visor) among 1,000 units and 300 buildings
//   of 8 kingdoms (each at war with its neighbours, allied to the next but one), one update of
//   every sensor; reported per sensor.
// - BM_FieldRebuild: one rebuild of the safety field (32 x 32 cells, 8 kingdoms) with 100, 1,000
//   and 5,000 emitters.
// - BM_RemovalsWithSensors: 200 units removed in one quant while 250, 500 and 1,000 sensors hold
//   them in their lists (each removal blanks its entry in every list that holds it).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Game/GameScene.h"
#include "Game/AI/RegisterAI.h"
#include "Game/AI/Safety/SafetyField.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/AI/Vision/VisorFactory.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Clipper.h"

namespace {

// Measures sight updates, safety field rebuilds and unit removals in a scene built wholly in code,
// with no level data. The Senses fixture prepares the global state (scene, visor factory,
// kingdoms, relations, definitions) and takes it down again, so only one may exist at a time. Its
// Populate fills the map in a fixed pattern, which gives every run the same layout. The sweep and
// the rebuild reuse one population for all iterations, while the removals use theirs up and build
// a new one each time.
constexpr int KINGDOMS = 8;

// A walker plus a sensor, so the number of scouts sets the number of sensors while both kinds emit
// safety.
const char* const SCOUT = R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"ideath.unitdeath"}
    {"zqsensor" {viewradius 30.0} {visors {"AllyVisor"} {"EnemyVisor"} {"NeutralVisor"} {"FellowVisor"}}}
    {"safety_emitter" {power 2.0} {radius 3.0}}})";
const char* const WALKER = R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"ideath.unitdeath"}
    {"safety_emitter" {power 2.0} {radius 3.0}}})";
const char* const HOUSE = R"({extenders {"entitynationality"} {"building"}})";

void Install(const char* id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

Game::KingdomDescriptor Kingdom(int index) { return Game::KingdomDescriptor(eTag("k" + std::to_string(index))); }

struct Senses {
    Senses() {
        scene = GameBench::NewGameScene();
        Game::RegisterAI();
        // Again, with the AI's scene extenders.
        scene = GameBench::NewGameSceneKeepingRegistrations();
        // The factory is a member of this fixture, so the global pointer is good only during its
        // lifetime and the destructor clears it.
        Game::VisorFactory::SetInstance(&visors);
        // Place keeps coordinates between -120 and 119, inside this rectangle.
        xScene::ClipperCommon()->SetRect(-128.0f, -128.0f, 128.0f, 128.0f);
        for (int k = 0; k < KINGDOMS; ++k) Game::Kingdoms::Get()->AddKingdom(Kingdom(k));
        auto& diplomacy = *Game::Diplomacy::Diplomacy::Get();
        // Indices wrap, so k7 is set against k0 and k1. Seen from k0, the kingdoms k3, k4 and k5
        // get no relation here.
        for (int k = 0; k < KINGDOMS; ++k) {
            diplomacy.SetRelation(Kingdom(k), Kingdom((k + 1) % KINGDOMS), 1);
            diplomacy.SetRelation(Kingdom(k), Kingdom((k + 2) % KINGDOMS), 2);
        }
        Install("scout", SCOUT);
        Install("walker", WALKER);
        Install("house", HOUSE);
    }
    ~Senses() {
        Game::VisorFactory::SetInstance(nullptr);
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    // Spread over the map, kingdom by kingdom in turn.
    xEntity::eEntity* Place(const char* id, int i) {
        // Number 7 lands at (-101, 11). Both factors share no divisor with 240, so the first 240
        // places differ, after which the pattern repeats.
        const Vec3 at(static_cast<float>((i * 37) % 240) - 120.0f, static_cast<float>((i * 53) % 240) - 120.0f, 0.0f);
        xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(at).World(&scene->World());
        // Used unchecked, so the id must be installed and its definition must list
        // "entitynationality".
        Game::EntityNationality::Find(entity)->SetFatherland(Kingdom(i % KINGDOMS));
        return entity;
    }
    // The units include the sensors: 250 and 1,000 give 250 scouts, then 750 walkers. Houses
    // continue the numbering but are left out of the result, which callers search for sensors or
    // delete from.
    std::vector<xEntity::eEntity*> Populate(int sensors, int units, int buildings) {
        std::vector<xEntity::eEntity*> placed;
        for (int i = 0; i < units; ++i) placed.push_back(Place(i < sensors ? "scout" : "walker", i));
        for (int i = 0; i < buildings; ++i) Place("house", units + i);
        return placed;
    }
    xScene::eScene* scene = nullptr;
    Game::VisorFactory visors;
};

void BM_SensorSweep(benchmark::State& state) {
    Senses senses;
    const int sensors = static_cast<int>(state.range(0));
    std::vector<xEntity::eEntity*> units = senses.Populate(sensors, 1000, 300);
    // Collected beforehand so that the timed loop does no lookups; walkers have no sensor and drop
    // out.
    std::vector<Game::AI::Vision::Sensor*> eyes;
    for (xEntity::eEntity* unit : units)
        if (auto* sensor = Game::AI::Vision::Sensor::Find(unit)) eyes.push_back(sensor);
    for (auto _ : state)
        for (Game::AI::Vision::Sensor* sensor : eyes) sensor->UpdateVisors();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(eyes.size()));
}
BENCHMARK(BM_SensorSweep)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FieldRebuild(benchmark::State& state) {
    Senses senses;
    senses.Populate(0, static_cast<int>(state.range(0)), 0);
    Game::SafetyField& field = *Game::SafetyField::Get();
    for (auto _ : state) {
        // This loop never runs the scene, so the clock is stepped by hand before the field's own
        // Quant is called.
        eQuantImpl::current += 2001;
        field.Quant(0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FieldRebuild)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_RemovalsWithSensors(benchmark::State& state) {
    const int sensors = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto senses = std::make_unique<Senses>();
        std::vector<xEntity::eEntity*> units = senses->Populate(sensors, 1000, 0);
        // The lists must be filled first, or the removals would find no entries to blank.
        for (xEntity::eEntity* unit : units)
            if (auto* sensor = Game::AI::Vision::Sensor::Find(unit)) sensor->UpdateVisors();
        state.ResumeTiming();
        // Taken from the end, units 999 down to 800. These are walkers with 250 or 500 sensors,
        // but scouts with 1,000, so there the sensors themselves go too.
        for (int i = 0; i < 200; ++i) xEntity::Delete(units[units.size() - 1 - static_cast<std::size_t>(i)]);
        // Kept inside the timed part so that the removal work done in the quant is counted.
        senses->scene->Quant(16);
        state.PauseTiming();
        // Destroyed by hand while the timer is paused; at the end of the scope the teardown would
        // be timed.
        senses.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_RemovalsWithSensors)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
