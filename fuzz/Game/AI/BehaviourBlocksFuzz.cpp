// libFuzzer target: a behaviour's saved block as a saved game holds it (the pending order, lock,
// flags, timers, the current task with its own blocks - a wait, a walk, a turn, a random walk, a
// pursuit with its walk, or one of the fighting tasks: an attack, a zone attack, a guard, a
// patrol, the two waypoint walks, a heal, a stationary attack, a buff -, or one of the heroes'
// tasks: a protection, a casting, a theft, a loot pickup, a hunt, a search for adventure, the
// three quests -, a building use, going home, a refuge, a flight, a treatment, a sleep, the strategies, the linked entities, and the older keys), and from the
// same bytes the unit's attacker block (status, alignment, point, activity, target, locks, the
// older keys). The unit then thinks and walks through a few quanta of play, is ordered to wait, to
// walk and to pursue, to attack the other unit, to hold a zone, to follow waypoints and to
// protect the other unit, attacks
// the other unit, goes back to its own life, and is stored again. Any
// bytes end in data or in EFormat, never in a crash, a hang, another exception or the end of the
// program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/AI/Attacker.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/GuardTask/GuardTask.h"
#include "Game/AI/Tasks/GoHomeTask/GoHomeTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingFearTask.h"
#include "Game/AI/Tasks/SleepTask.h"
#include "Game/AI/Tasks/UndergoTreatmentTask/UndergoTreatmentTask.h"
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingTask.h"
#include "Game/AI/Tasks/CollectLootTask/CollectLootTask.h"
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"
#include "Game/AI/Tasks/HuntingTask/HuntingTask.h"
#include "Game/AI/Tasks/ProtectEntityTask/CastingTask.h"
#include "Game/AI/Tasks/Quest/AttackQuest.h"
#include "Game/AI/Tasks/Quest/ExploreQuest.h"
#include "Game/AI/Tasks/Quest/ProtectQuest.h"
#include "Game/AI/Tasks/SearchAdventureTask/SearchAdventureTask.h"
#include "Game/AI/Tasks/TheftTask/TheftTask.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/RandomWalkTask.h"
#include "Game/AI/Tasks/RotateTask.h"
#include "Game/AI/Tasks/StationaryAttackTask/StationaryAttackTask.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "Game/AI/Tasks/WaypointTask/WaypointTask.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

// A unit that waits and wanders by itself and, ordered, waits, walks, turns, pursues or fights.
class FuzzBehaviour : public Game::AI::Behaviour {
public:
    static constexpr const char* NAME = "behaviour.fuzzbehaviour";
    FuzzBehaviour() {
        AddTask(GOLEM, std::make_unique<Game::AI::WaitingTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::WalkTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::RotateTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::PursueTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::AttackEntityTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::AttackEntityInZoneTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::GuardTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::PatrolTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::WaypointTimidTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::WaypointBoldTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::HealEntityTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::StationaryAttackTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::BuffEntityTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::ProtectEntityTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::CastingTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::TheftTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::CollectLootTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::HuntingTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::SearchAdventureTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::AttackQuest>());
        AddTask(GOLEM, std::make_unique<Game::AI::ExploreQuest>());
        AddTask(GOLEM, std::make_unique<Game::AI::ProtectQuest>());
        AddTask(GOLEM, std::make_unique<Game::AI::UseBuildingTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::GoHomeTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::GoSafetyBuildingTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::GoSafetyBuildingFearTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::UndergoTreatmentTask>());
        AddTask(GOLEM, std::make_unique<Game::AI::SleepTask>());
        AddTask(EVERYDAY, std::make_unique<Game::AI::WaitingTask>());
        AddTask(EVERYDAY, std::make_unique<Game::AI::RandomWalkTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new FuzzBehaviour; }
    void ChooseWorkTask(const char* previous) override {
        if (previous == Game::AI::WaitingTask::TYPE_NAME) {
            auto* wander = static_cast<Game::AI::RandomWalkTask*>(FindTask(EVERYDAY, Game::AI::RandomWalkTask::TYPE_NAME));
            wander->SetDistances(2.0f, 4.0f);
            SetCurrentTaskIfAlive(wander);
            return;
        }
        Game::AI::Task* wait = FindTask(EVERYDAY, Game::AI::WaitingTask::TYPE_NAME);
        Game::AI::WaitingStaticParams pause(0.5f);
        wait->SetParams(&pause, nullptr);
        SetCurrentTaskIfAlive(wait);
    }
};

const char* const UNIT = R"({properties {"speed_property"} {"black_out" {time 0.2}}}
    {extenders {"behaviour.fuzzbehaviour"} {"attacker"} {"mover.footmover" {pathprofile "unit"} {speed 2.0 5.0 1.0}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (Utility::RegisterEntityExtender<FuzzBehaviour>(), true);
    (void)registered;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Every way out closes the scene and forgets the definition, or the next input in this
    // process finds "fuzz_unit" already installed.
    struct Cleanup {
        ~Cleanup() {
            xScene::Close();
            xEntity::xRaw::ResetDefinitions();
        }
    } cleanup;
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_unit", UNIT);
    xEntity::eEntity* first = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> other(first);  // a saved fighter or target may name it
    const eSoftLink<xEntity::eEntity> alive(entity);

    Game::AI::Behaviour* behaviour = Game::AI::Behaviour::Find(entity);
    Game::Attacker* attacker = Game::Attacker::FromEntity(entity);
    if (behaviour) Read(bytes, [&](xIo::xSdl::eReader& r) { behaviour->Load(r); });
    if (attacker) Read(bytes, [&](xIo::xSdl::eReader& r) { attacker->Load(r); });

    scene.GameMode(true);
    for (int quant = 0; quant < 8 && alive.Get(); ++quant) scene.Quant(100);
    if (alive.Get() && behaviour) {
        behaviour->SetStrategy(Game::AI::Behaviour::GOLEM);
        behaviour->ExecuteOrder(Game::AI::Order("WaitingTask", nullptr));
        for (int quant = 0; quant < 4 && alive.Get(); ++quant) scene.Quant(100);
        // A unit that leaves the game inside a refuge is gone with its behaviour.
        if (!alive.Get()) return 0;
        behaviour->ExecuteOrder(Game::AI::Order("WalkTask", nullptr));
        scene.Quant(100);
        if (!alive.Get()) return 0;
        if (auto* pursue = static_cast<Game::AI::PursueTask*>(behaviour->FindTask(Game::AI::Behaviour::GOLEM, Game::AI::PursueTask::TYPE_NAME));
            pursue && other.Get()) {
            Game::AI::PursueStaticParams params;
            params.target = other.Get();
            params.info.distance = 1.0f;
            behaviour->ResetTask();
            pursue->SetParams(&params, nullptr);
            behaviour->SetCurrentTaskIfAlive(pursue);
        }
        for (int quant = 0; quant < 4 && alive.Get(); ++quant) scene.Quant(100);
        const Game::AI::Order fights[] = {Game::AI::Order("AttackEntityTask", other.Get()),
                                          Game::AI::Order("AttackEntityInZoneTask", nullptr, 5.0f, 8.0f),
                                          Game::AI::Order("WaypointBoldTask", "fuzz_path", true),
                                          Game::AI::Order("WaypointTimidTask", "fuzz_path", false),
                                          Game::AI::Order("ProtectEntityTask", other.Get(), 4.0f, 6.0f)};
        for (const Game::AI::Order& order : fights) {
            if (!alive.Get()) break;
            behaviour->ExecuteOrder(order);
            for (int quant = 0; quant < 2 && alive.Get(); ++quant) scene.Quant(100);
        }
        if (alive.Get()) {
            behaviour->SetStrategy(Game::AI::Behaviour::EVERYDAY);
            scene.Quant(100);
        }
    }
    if (alive.Get() && attacker && other.Get()) {
        attacker->SetTarget(other.Get(), Game::Attacker::HARM);
        attacker->Activate();
        scene.Quant(100);
        Game::Attacker::AttackInfo info = attacker->GetAttackInfo();
        (void)info;
        attacker->Deactivate();
    }
    if (xEntity::eEntity* still = alive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    return 0;
}
