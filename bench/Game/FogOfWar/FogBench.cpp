// The fog's costs: opening one circle on a 512 x 512 map by radius; a quant of moving visors
// opening their friends' maps; the first evaluation of every new entity of a scene.
#include <benchmark/benchmark.h>

#include "../GameScene.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/FogOfWar/ZQFogmap.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Scene.h"

namespace {

// A map of 512 x 512 world units, one unit per cell; each run opens a fresh map.
void OpenCircle(benchmark::State& state) {
    // With one unit per cell the work grows with the square of the radius: roughly 79 cells for 5,
    // 707 for 15 and 7,850 for 50.
    const float radius = static_cast<float>(state.range(0));
    Game::ZQFogmap map;
    map.SetBounds(0.0f, 0.0f, 512.0f, 512.0f);
    // The centre moves between x = 64 and 448 at mid-height, so even the circle of radius 50 stays
    // inside the map, from 14 to 498, and is never cut off at an edge.
    float x = 64.0f;
    for (auto _ : state) {
        state.PauseTiming();
        // Neighbouring circles overlap almost completely, so without the reset most cells would
        // already be open and the call would look too cheap.
        map.Reset();
        state.ResumeTiming();
        map.OpenCircle({x, 256.0f, 0.0f}, radius);
        x = x >= 448.0f ? 64.0f : x + 1.0f;
    }
}
BENCHMARK(OpenCircle)->Arg(5)->Arg(15)->Arg(50);

// Three kingdoms, red played by the human and allied with blue; the scene's fog is on.
void FogScene(int size) {
    // The fog is registered between two scenes so that the second is created with it. The function
    // returns nothing: callers reach the scene through eScene::the and close it themselves.
    GameBench::NewGameScene();
    Game::RegisterFogOfWar();
    GameBench::NewGameSceneKeepingRegistrations();
    xScene::ClipperCommon()->SetRect(0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size));
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("red"), true));
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("blue")));
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("green")));
    auto& diplomacy = *Game::Diplomacy::Diplomacy::Get();
    // Green is given no relation, so the visors include both allied and unallied kingdoms.
    diplomacy.SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("blue")), Game::Diplomacy::ALLY);
    auto& players = *Game::PlayerManager::Get();
    players.SetCurrentPlayer(players.CreatePlayer("player", Game::KingdomDescriptor(eTag("red"), true)));
    // The fog is switched on last, when the bounds, the kingdoms, the alliance and the current
    // player are in place.
    Game::FogOfWar::Get()->Enabled(true);
    auto reader = xIo::xSdl::eReader::FromText(R"({extenders {"entitynationality"} {"fogvisor"}})", "scout.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("scout"), reader);
}

// FogScene must have run first: it creates the scene and the scout definition, whose nationality
// extender is used here unchecked.
xEntity::eEntity* SpawnScout(float x, float y, const char* kingdom) {
    xEntity::eEntity* e = xEntity::eSpawn(xEntity::xRaw::eId("scout")).World(&xScene::eScene::the->World());
    const Vec3 p{x, y, 0.0f};
    e->SetPlacement(&p, nullptr);
    Game::EntityNationality::Find(e)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return e;
}

// Every visor moves one unit each quant; the maps fill, so later quants skip full blocks.
void MovingVisors(benchmark::State& state) {
    FogScene(512);
    const int count = static_cast<int>(state.range(0));
    std::vector<xEntity::eEntity*> scouts;
    const char* kingdoms[] = {"red", "blue", "green"};
    // The odd factors scatter the scouts without repeating a place within 512 of them: scout 20
    // stands at (228, 284) and belongs to green. In the run of 1,000, scouts 512 apart share a
    // start.
    for (int i = 0; i < count; ++i)
        scouts.push_back(SpawnScout(static_cast<float>((i * 37) % 512), static_cast<float>((i * 91) % 512), kingdoms[i % 3]));
    // One untimed quant lets the scene take in the new scouts before the measuring starts.
    xScene::eScene::the->Quant(16);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (size_t i = 0; i < scouts.size(); ++i) {
            // A scout keeps its row and wraps round at the map's edge: scout 1 is back at x = 0 in
            // step 475, as 37 + 475 = 512.
            const Vec3 p{static_cast<float>((i * 37 + static_cast<size_t>(step)) % 512), static_cast<float>((i * 91) % 512), 0.0f};
            scouts[i]->SetPlacement(&p, nullptr);
        }
    }
    state.SetComplexityN(count);
    xScene::Close();
}
BENCHMARK(MovingVisors)->Arg(50)->Arg(200)->Arg(1000)->Complexity();

void ProcessNewEntities(benchmark::State& state) {
    FogScene(512);
    const int count = static_cast<int>(state.range(0));
    // A rock has a nationality but no visor, so it is evaluated by the fog without opening any of
    // it.
    auto reader = xIo::xSdl::eReader::FromText(R"({extenders {"entitynationality"}})", "rock.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("rock"), reader);
    std::vector<xEntity::eEntity*> rocks;
    for (int i = 0; i < count; ++i) {
        xEntity::eEntity* e = xEntity::eSpawn(xEntity::xRaw::eId("rock")).World(&xScene::eScene::the->World());
        // Rocks fill the map row by row, one per unit: rock 1,000 stands at (488, 1).
        const Vec3 p{static_cast<float>(i % 512), static_cast<float>((i / 512) % 512), 0.0f};
        e->SetPlacement(&p, nullptr);
        rocks.push_back(e);
    }
    const int processed = Game::FogOfWar::FlagProcessed();
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the flag makes every rock count as new again; otherwise the first iteration
        // would do the work and the later ones would find nothing left.
        for (xEntity::eEntity* e : rocks) xEntity::xFlags::Clear(e, processed);
        state.ResumeTiming();
        Game::FogOfWar::Get()->ProcessNewEntities();
    }
    state.SetComplexityN(count);
    xScene::Close();
}
BENCHMARK(ProcessNewEntities)->Arg(1000)->Arg(5000)->Arg(20000)->Complexity();

}  // namespace
