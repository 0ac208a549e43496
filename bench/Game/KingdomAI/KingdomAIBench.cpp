// One attempt of the kingdom bot over a kingdom of 100 buildings among 1,000 units (half of them
// its own): the activity's draw and its walk over the buildings or the units. The commands it
// issues are dropped after each attempt.
#include <benchmark/benchmark.h>

#include "bench/Game/GameScene.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/Flags/QuietFlagOrders.h"
#include "Game/KingdomAI/RegisterKingdomAI.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/KingdomAI/KingdomAI.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/ActionQueue.h"

namespace {

// Place uses the result of EntityNationality::Find without a check, so this definition and
// BOT_WALKER must both keep the "entitynationality" extender.
const char* const BOT_HALL = R"({extenders {"building" {building_value 10.0}} {"entitynationality"} {"entityclasses" "building"}})";
const char* const BOT_WALKER = R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"}})";

// Parses the text under the name id + ".def" and installs the result under the raw id that Place
// later spawns by. It has to run after NewGameScene, which resets the definitions.
void Install(const char* id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

// Lays entities out on a grid of 40 columns, 6 apart, then gives them to a kingdom: i = 85 is
// column 5 of row 2, at (30, 12, 0). Halls and walkers both count from 0, so the first 100 walkers
// share the halls' spots.
xEntity::eEntity* Place(xScene::eScene* scene, const char* type, int i, const char* kingdom) {
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(type))
                                   .Position(Vec3(static_cast<float>(i % 40) * 6.0f, static_cast<float>(i / 40) * 6.0f, 0.0f))
                                   .World(&scene->World());
    Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return entity;
}

void BM_KingdomBotAttempt(benchmark::State& state) {
    GameBench::NewGameScene();
    // These registrations sit between the two scenes on purpose: NewGameScene empties the
    // registries first, and the scene made after them is the one that gets their extenders.
    Game::RegisterSceneExtenders();
    Game::RegisterKingdomAI();
    Game::Flags::RegisterFlagUserActions();
    xScene::eScene* scene = GameBench::NewGameSceneKeepingRegistrations();
    // Both kingdoms must exist before red is looked up by name below, because that result is used
    // unchecked.
    for (const char* name : {"red", "blue"}) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    Game::PlayerManager& players = *Game::PlayerManager::Get();
    players.SetCurrentPlayer(players.CreatePlayer("bot", Game::KingdomDescriptor(eTag("red"))));
    Game::Kingdoms::Get()->FindKingdomByName("red")->Set(Game::TreasureKeeper::MONEY, 1000.0f);
    Install("bot_hall", BOT_HALL);
    Install("bot_walker", BOT_WALKER);
    // Even numbers go to red and odd ones to blue, so each side has 50 halls and 500 walkers.
    for (int i = 0; i < 100; ++i) Place(scene, "bot_hall", i, i % 2 ? "blue" : "red");
    for (int i = 0; i < 1000; ++i) Place(scene, "bot_walker", i, i % 2 ? "blue" : "red");
    Game::KingdomAI* bot = Game::KingdomAI::Get();
    // The shared generator starts from a fixed state, so repeated runs begin with the same draws.
    xRnd::std.SetState(20261214);
    // The kingdom is taken at the first quant.
    static_cast<xSet::eBool*>(xSet::Search("zqKingdomAI", xSet::eType::Bool))->Set(true);
    bot->Quant(16);
    for (auto _ : state) {
        // The clean-up after the attempt is inside the timed loop too, so its cost is part of the
        // reported time.
        benchmark::DoNotOptimize(bot->Attempt());
        // The orders never run: their quiet marks go with them.
        Game::Multiplayer::ActionQueue::Clear();
        Game::Flags::ForgetQuietFlagOrders();
    }
    // Switched off again so that a repeated run sets up its scene with the bot disabled.
    static_cast<xSet::eBool*>(xSet::Search("zqKingdomAI", xSet::eType::Bool))->Set(false);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_KingdomBotAttempt)->Unit(benchmark::kMicrosecond);

}  // namespace
