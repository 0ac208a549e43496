// "Pocket" by raw type: 500 walkers of k1 of one type (in every kingdom's list) sent home to the
// nearest of 100 homes by the door of one of 20 exits. Each execution gathers the units, and for
// each finds its home, draws its exit and gives the order; the walkers' go-home task is a stand-in
// that only starts, so the time is the command's own. Time per execution.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/RegisterAI.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"

namespace {

// On rows of 100 the walkers fill exactly five rows, one to a place.
constexpr int POCKET_WALKERS = 500;
constexpr int POCKET_HOMES = 100;
constexpr int POCKET_EXITS = 20;

// Takes the id of the go-home task in the registry. Starting only marks it as working, and no
// other step is overridden, so an order adds no walking or arrival to the measured work.
class PocketHomeTask : public Game::AI::Task {
public:
    static constexpr const char* TYPE_NAME = "GoHomeTask";
    static constexpr const char* CLASS_NAME = "class PocketHomeTask";
    std::unique_ptr<Task> Clone() const override { return std::make_unique<PocketHomeTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    void OnStart() override { SetStatus(Game::AI::TASK_WORKING); }
};

class WalkerBehaviour : public Game::AI::Behaviour {
public:
    static constexpr const char* NAME = "behaviour.walkerbehaviour";
    // The task is passed on as a unique_ptr, so each behaviour object gets a task of its own.
    WalkerBehaviour() { AddTask(GOLEM, std::make_unique<PocketHomeTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new WalkerBehaviour; }
};

void InstallPocketType(const std::string& id, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

xEntity::eEntity* SpawnPocketEntity(const char* type, const char* tag, int i) {
    const Vec3 at(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(type)).Position(at).World(&xScene::eScene::the->World());
    Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag("k1")));
    // An empty tag means no tag at all; the walkers are spawned this way, since the command finds
    // them by type.
    if (*tag) xEntity::Tagged(entity, eTag(tag), true);
    return entity;
}

void MakePocketWorld() {
    GameBench::NewGameScene();
    xScript::RegisterScript();
    Game::RegisterDeath();
    Game::RegisterAI();
    Game::RegisterSceneExtenders();
    Game::RegisterTriggersSystem();
    if (Game::AI::TaskRegistry::IsRegistered(PocketHomeTask::TYPE_NAME)) Game::AI::TaskRegistry::Unregister(PocketHomeTask::TYPE_NAME);
    Game::AI::TaskRegistry::RegisterTask<PocketHomeTask>();
    Utility::RegisterEntityExtender<WalkerBehaviour>();
    // Entities are spawned into the world of the current scene, so this scene has to exist before
    // any of the spawning below.
    GameBench::NewGameSceneKeepingRegistrations();
    InstallPocketType("walker", R"({extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"} {"health" {value_new {max 100.0}}}
        {"ideath.unitdeath"} {"behaviour.walkerbehaviour"}})");
    // Homes and exits are both lodges and differ only by tag. The door bone hangs from the root, 3
    // units away along negative y, so the door is not at the lodge's own position.
    InstallPocketType("lodge", R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}} {extenders {"building"} {"home"} {"entitynationality"}})");
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("k1")));
    for (int i = 0; i < POCKET_WALKERS; ++i) SpawnPocketEntity("walker", "", i);
    // Steps of 7 give every home a different column, because 7 and 100 share no factor; the last,
    // 99 * 7 = 693, stands at (93, 6).
    for (int i = 0; i < POCKET_HOMES; ++i) SpawnPocketEntity("lodge", "home_in", i * 7);
    // Steps of 31 spread the exits up to 19 * 31 = 589, at (89, 5). Three of them share a place
    // with a home: 0, 217 and 434 are multiples of both 7 and 31.
    for (int i = 0; i < POCKET_EXITS; ++i) SpawnPocketEntity("lodge", "exit", i * 31);
}

void BM_PocketByRawType(benchmark::State& state) {
    MakePocketWorld();
    // The arguments must match the world above: the type "walker", then the tags "home_in" and
    // "exit" given to the lodges. A name changed in one place only would leave the command with
    // nothing to find.
    auto reader = xIo::xSdl::eReader::FromText(R"({sc_pocket_zone "walker" "" "" "home_in" "exit"})", "script");
    std::unique_ptr<xScript::eAtom> pocket = xScript::LoadCall(reader, xScript::StaticBase());
    for (auto _ : state) {
        xDda::eValue result;
        // Walkers stay where they were spawned and keep their orders, so each pass searches the
        // same 100 homes from the same 500 places.
        xScript::Evaluate(*pocket, result);
        benchmark::DoNotOptimize(result);
    }
    // A fixed number for the report, not a count of the orders given.
    state.counters["units"] = POCKET_WALKERS;
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    Game::AI::TaskRegistry::Unregister(PocketHomeTask::TYPE_NAME);
}
BENCHMARK(BM_PocketByRawType)->Unit(benchmark::kMicrosecond);

}  // namespace
