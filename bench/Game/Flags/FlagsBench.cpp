// The cost of reward flags: a day change with 100, 1,000 and 5,000 protect orders (each pays its
// daily share to the friends around its target and counts a day down), and adding and removing
// markers on full flag views.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Game/GameScene.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"

namespace {

const char* const PEASANT = R"({skeleton {bone "root" {bone "head_fx_point"}}}
    {extenders {"entitynationality"} {"entityclasses" "unit" "peasant"}
    {"health" {value_new {max 50.0}}} {"unit" {personalcashcard {treasurekeeper "money" 20.0}}}})";

struct Scene {
    // The flags are registered between two scenes so that the one the benchmarks use is created
    // with them known. The kingdom is added to this second scene's setup before Kingdom() is first
    // called, because that lookup dereferences its result.
    Scene() {
        scene = GameBench::NewGameScene();
        Game::RegisterFlags();
        scene = GameBench::NewGameSceneKeepingRegistrations();
        Game::Kingdoms::Get()->AddKingdom(red);
        Install("peasant", PEASANT);
        Install("flag_protect", R"({skeleton {bone "root"}} {extenders {"flagview"}})");
        // This covers even the largest run: 5,000 orders with a prize of 100 come to 500,000.
        Kingdom().SetTreasure(Game::TreasureKeeper::MONEY, 1.0e9f);
        // Orders that outlast the benchmark's days.
        xSet::RegisterInt("zqProtectFlag_ActivePeriod", 2).Set(1000000);
    }
    ~Scene() {
        // The setting is not part of the scene and would keep its huge value after it, so it is
        // put back to 2, the default given at its registration.
        xSet::RegisterInt("zqProtectFlag_ActivePeriod", 2).Set(2);
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    static void Install(const char* id, const char* text) {
        auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    Game::Kingdom& Kingdom() const { return *Game::Kingdoms::Get()->FindKingdom(red); }
    // Units stand 3 apart in rows of 100, so a target has friends close by; unit 250 stands at
    // (150, 6).
    xEntity::eEntity* Spawn(int i) const {
        xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("peasant"))
                                     .Position(Vec3(static_cast<float>(i % 100) * 3.0f, static_cast<float>(i / 100) * 3.0f, 0.0f))
                                     .World(&scene->World());
        Game::EntityNationality::Find(unit)->SetFatherland(red);
        return unit;
    }

    Game::KingdomDescriptor red{eTag("red")};
    xScene::eScene* scene = nullptr;
};

// Spawning, flags and orders are set up outside the loop; one iteration is one day change over all
// of them.
void BM_DayChangeWithProtectOrders(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < state.range(0); ++i) {
        xEntity::eEntity* target = scene.Spawn(i);
        Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(scene.Kingdom(), target, Game::Flags::KIND_PROTECT);
        // A target that gets no flag is left without an order, so the run goes on with fewer
        // orders.
        if (flag) Game::Flags::PlaceOrderWithPrize(scene.Kingdom(), *flag, 100.0f);
    }
    // The day rises with every event and runs on through the iterations, so no day is announced
    // twice.
    int day = 2;
    for (auto _ : state) eEvent(Game::DaysCounter::EV_NEW_DAY, new Game::NewDayEventData(day++)).Send();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DayChangeWithProtectOrders)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_AddAndRemoveEmoteOnFullViews(benchmark::State& state) {
    Scene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    // The views are filled with a and b; c is held back so that adding it in the loop brings a
    // pair the view does not hold.
    for (const char* name : {"a", "b", "c"}) kingdoms.emplace_back(eTag(name));
    std::vector<Game::Flags::FlagView*> views;
    for (int i = 0; i < 100; ++i) {
        xEntity::eEntity* marker = xEntity::eSpawn(xEntity::xRaw::eId("flag_protect")).World(&scene.scene->World());
        Game::Flags::FlagView* view = Game::Flags::GetFlagView(marker);
        // Eight different pairs of kingdom and kind: k = 5 gives kingdom b with kind 2. If
        // MAX_ENTRIES were raised above eight, this loop would have to grow too, since the last
        // slot is read below.
        for (int k = 0; k < 8; ++k) view->AddEmote(kingdoms[static_cast<std::size_t>(k % 2)], k / 2);
        views.push_back(view);
    }
    // One iteration covers 100 views with three changes each, 300 calls in all.
    for (auto _ : state)
        for (Game::Flags::FlagView* view : views) {
            // The entry is copied, not referenced, because the next call pushes it out of the
            // view. Put back, it becomes the newest, so each pass drops a different entry, and
            // after eight passes the order is the first one again.
            const Game::Flags::FlagViewEntry oldest = view->Entry(Game::Flags::FlagView::MAX_ENTRIES - 1);
            view->AddEmote(kingdoms[2], 1);  // drops the oldest
            view->RemoveEmote(kingdoms[2], 1);
            view->AddEmote(oldest.kingdom, oldest.kind);  // full again
        }
}
BENCHMARK(BM_AddAndRemoveEmoteOnFullViews)->Unit(benchmark::kMicrosecond);

}  // namespace
