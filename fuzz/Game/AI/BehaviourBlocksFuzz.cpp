// libFuzzer target: a behaviour's saved block as a saved game holds it (the pending order, lock,
// flags, timers, the current task with its own blocks, the strategies, the linked entities, and
// the older keys). The unit then thinks through a few quanta of play, is ordered to wait and to
// go back to its own life, and is stored again. Any bytes end in data or in EFormat, never in a
// crash, a hang, another exception or the end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

// A unit that waits, both when ordered and by itself.
class WaitingBehaviour : public Game::AI::Behaviour {
public:
    static constexpr const char* NAME = "behaviour.fuzzbehaviour";
    WaitingBehaviour() {
        AddTask(GOLEM, std::make_unique<Game::AI::WaitingTask>());
        AddTask(EVERYDAY, std::make_unique<Game::AI::WaitingTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new WaitingBehaviour; }
    void ChooseWorkTask(const char*) override {
        Game::AI::Task* wait = FindTask(EVERYDAY, Game::AI::WaitingTask::TYPE_NAME);
        Game::AI::WaitingStaticParams pause(0.5f);
        wait->SetParams(&pause, nullptr);
        SetCurrentTaskIfAlive(wait);
    }
};

const char* const UNIT = R"({extenders {"behaviour.fuzzbehaviour"}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (Utility::RegisterEntityExtender<WaitingBehaviour>(), true);
    (void)registered;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_unit", UNIT);
    xEntity::eEntity* first = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    (void)first;  // a saved fighter or target may name it
    const eSoftLink<xEntity::eEntity> alive(entity);

    Game::AI::Behaviour* behaviour = Game::AI::Behaviour::Find(entity);
    if (behaviour) Read(bytes, [&](xIo::xSdl::eReader& r) { behaviour->Load(r); });

    scene.GameMode(true);
    for (int quant = 0; quant < 8 && alive.Get(); ++quant) scene.Quant(100);
    if (alive.Get() && behaviour) {
        behaviour->SetStrategy(Game::AI::Behaviour::GOLEM);
        behaviour->ExecuteOrder(Game::AI::Order("WaitingTask", nullptr));
        for (int quant = 0; quant < 8 && alive.Get(); ++quant) scene.Quant(100);
        behaviour->SetStrategy(Game::AI::Behaviour::EVERYDAY);
        scene.Quant(100);
    }
    if (xEntity::eEntity* still = alive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
