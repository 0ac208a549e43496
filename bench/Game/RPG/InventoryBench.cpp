// The cost of items: 80 items added to and deleted from each of 500 units' inventories (every
// item sends two stat events each way, which the role-playing module adds into its cash), counted
// as stat events per second; and the inventory's and the module's getters with 0, 20 and 80
// active items (the inventory walks its items on each call).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"

namespace {

// The plainest item the inventory accepts: its type answers are constants, and what the benchmarks
// measure comes from the parameters MakeItem sets.
class BenchItem : public Game::InventoryItem {
public:
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return "BenchItem"; }
    string GetClassName() const override { return "BenchItem"; }
    int GetCategory() const override { return 0; }
    // Makes a new item and lets CopyFrom carry the state over; the caller owns the copy.
    std::unique_ptr<InventoryItem> Clone() const override {
        auto copy = std::make_unique<BenchItem>();
        copy->CopyFrom(*this);
        return copy;
    }
};

// Exactly two parameters are set, and the event count in BM_AddAndDeleteItems is built on that.
// Setting a third here means changing the factor of 4 there.
std::unique_ptr<BenchItem> MakeItem() {
    auto item = std::make_unique<BenchItem>();
    item->Params().SetStrength(2.0f, nullptr, false);
    item->Params().SetMovement(1.01f, nullptr, false);
    return item;
}

// A bare entity world without a scene. Registries are emptied and filled first, then the world is
// made current, and only then is the definition installed and the units spawned from it.
struct World {
    explicit World(int units) {
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        Game::RegisterEntityExtenders();
        Game::RegisterRPG();
        world = std::make_unique<xEntity::eWorld>();
        xEntity::eWorld::SetCurrent(world.get());
        auto reader = xIo::xSdl::eReader::FromText(R"({extenders {"rpgmodule"} {"zqinventory"}})", "bench.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("bench_unit"), reader);
        for (int i = 0; i < units; ++i)
            entities.push_back(xEntity::eSpawn(xEntity::xRaw::eId("bench_unit")).World(world.get()));
    }
    // The pointers are dropped before the world that holds their entities, and the world is
    // destroyed while it is still the current one. Only then is the current pointer cleared, so it
    // never refers to a destroyed world between uses.
    ~World() {
        entities.clear();
        world.reset();
        xEntity::eWorld::SetCurrent(nullptr);
        xEntity::xRaw::ResetDefinitions();
    }
    std::unique_ptr<xEntity::eWorld> world;
    // Plain pointers to units spawned in the world above; clearing the list does not delete them.
    std::vector<xEntity::eEntity*> entities;
};

void BM_AddAndDeleteItems(benchmark::State& state) {
    World w(500);
    std::vector<Game::InventoryItem*> added;
    // Reserved once, and clear() keeps the storage, so the list does not allocate inside the timed
    // loop.
    added.reserve(Game::ZQInventory::CAPACITY);
    for (auto _ : state) {
        for (xEntity::eEntity* e : w.entities) {
            Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(e);
            added.clear();
            // Fills the inventory to its capacity, then deletes every item again, so each unit is
            // back to empty for the next iteration. Making the items is part of the measured time.
            for (int i = 0; i < Game::ZQInventory::CAPACITY; ++i) added.push_back(inventory->AddItem(MakeItem()));
            for (Game::InventoryItem* item : added) inventory->DeleteFromInventory(item);
        }
    }
    // Two statistics per item, sent when it is added and again when it is deleted.
    state.SetItemsProcessed(state.iterations() * 500 * Game::ZQInventory::CAPACITY * 4);
    // One iteration is 500 * 80 * 4 = 160,000 events, shown as a rate. The 80 written here has to
    // agree with ZQInventory::CAPACITY, and the 500 with the size of the world above.
    state.counters["stat_events"] = benchmark::Counter(static_cast<double>(state.iterations()) * 500 * 80 * 4,
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AddAndDeleteItems)->Unit(benchmark::kMillisecond);

void BM_Getters(benchmark::State& state) {
    World w(1);
    Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(w.entities[0]);
    const Game::RPGModule* module = Game::RPGModule::Find(w.entities[0]);
    // The items are added and activated before timing starts. The result of AddItem is used
    // unchecked, so the counts given to the benchmark must fit in the inventory.
    for (int i = 0; i < state.range(0); ++i) inventory->AddItem(MakeItem())->Activate();
    for (auto _ : state) {
        // Five getters of the inventory and five of the module go into one sum, so a single
        // DoNotOptimize keeps all ten calls from being removed. The time shown is for the ten
        // together.
        float sum = inventory->GetStrength() + inventory->GetMovement() + inventory->GetDPS(0) +
                    inventory->GetDefence(1) + inventory->GetFrequencyFactor();
        sum += module->GetStrength() + module->GetMaxHealth() + module->GetDPS(0) + module->GetDefence(1) +
               module->GetMovement();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Getters)->Arg(0)->Arg(20)->Arg(80);

}  // namespace
