// The cost of the goods heroes buy: 10,000 weapon commodities allocated and freed from their pool
// against the same from the general heap (the counter "heap_over_pool" is the heap's time over the
// pool's), and one weapon delivery into an equipment list of 80 items of which 40 are enchants
// (microseconds a delivery; the old weapon and the 40 enchants go, the new weapon comes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Game/EntityTrading/BuyWeaponOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"
#include "Game/InventoryItems/Armour.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/UnitDecour.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "txml/Document.h"

namespace {

// Both halves of the comparison use this one count, which keeps their ratio meaningful.
constexpr int COMMODITIES = 10000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The pool and the heap are timed side by side within one iteration, with the function's own
// clock. The benchmark's time column therefore covers both halves together, and the counters tell
// them apart.
void BM_CommodityPoolAgainstHeap(benchmark::State& state) {
    std::vector<void*> slots(COMMODITIES);
    Game::Trading::CommodityPool& pool = Game::Trading::CommodityWeapon::Pool();
    double poolTime = 0.0;
    double heapTime = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // All slots are taken before the first is given back, so 10,000 blocks are live at once.
        // This is raw memory: no commodity is constructed, so none has to be destroyed.
        for (void*& slot : slots) slot = pool.Allocate();
        for (void* slot : slots) pool.Free(slot);
        const auto middle = Clock::now();
        // The global operator is named explicitly so that the request goes to the general heap
        // even if the class has an allocation operator of its own.
        for (void*& slot : slots) slot = ::operator new(sizeof(Game::Trading::CommodityWeapon));
        for (void* slot : slots) ::operator delete(slot);
        const auto end = Clock::now();
        poolTime += Seconds(middle - start);
        heapTime += Seconds(end - middle);
        benchmark::DoNotOptimize(slots.data());
    }
    // Seconds summed over the run become microseconds for one round of 10,000 blocks: 0.5 s over
    // 1,000 iterations gives 500.
    state.counters["pool_us"] = benchmark::Counter(poolTime * 1e6 / static_cast<double>(state.iterations()));
    state.counters["heap_us"] = benchmark::Counter(heapTime * 1e6 / static_cast<double>(state.iterations()));
    // A pool time of zero would divide by zero, so the ratio is then reported as 0. With 0.9 s for
    // the heap and 0.3 s for the pool it is 3.
    state.counters["heap_over_pool"] = benchmark::Counter(poolTime > 0.0 ? heapTime / poolTime : 0.0);
}
BENCHMARK(BM_CommodityPoolAgainstHeap)->Unit(benchmark::kMicrosecond);

// Group and weapon name together make the item names used below: axes/axe2 is the old weapon,
// axes/axe1 the one delivered.
const char* const DECOUR = R"(<UnitDecour><Weapons><Group><s_group>axes</s_group>
    <Weapon><s_name>axe1</s_name><f_cost>25</f_cost><s_soundtype>axe</s_soundtype><f_timeDiff>1.2</f_timeDiff></Weapon>
    <Weapon><s_name>axe2</s_name><f_cost>60</f_cost><s_soundtype>axe</s_soundtype><f_timeDiff>1.0</f_timeDiff></Weapon>
    </Group></Weapons><Units/></UnitDecour>)";

struct Armoury {
    Armoury() {
        GameBench::NewGameScene();
        Game::RegisterRPG();
        Game::RegisterInventoryItems();
        Game::RegisterItemCollections();
        scene = GameBench::NewGameSceneKeepingRegistrations();
        TXML::Document document;
        StdLib::MemoryStreamIn stream(static_cast<int>(std::strlen(DECOUR)), DECOUR);
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "unit_decour.xml");
        Game::UnitDecour::Instance().LoadFromRoot(document.GetRoot());
        // The collection is rebuilt after the decour is loaded, since Equip looks up axes/axe2 in
        // it and uses the result directly.
        Game::WeaponCollection::Get()->Rebuild();
        auto definition = xIo::xSdl::eReader::FromText(R"({extenders {"zqinventory"}})", "hero.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("bench_hero"), definition);
        hero = xEntity::eSpawn(xEntity::xRaw::eId("bench_hero")).World(&scene->World());
        axe.ItemParam().Set(eTag("axes/axe1"));
    }
    ~Armoury() {
        // The decour is a single shared instance that outlives the scene, so it is emptied here
        // for whatever runs next.
        Game::UnitDecour::Instance().Clear();
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    // The hero's equipment: his weapon, 40 enchants of attack and 39 armours.
    void Equip() {
        Game::ZQInventory& inventory = *Game::ZQInventory::FromEntity(hero);
        // The count is read again after every deletion, and index 0 is valid as long as it is
        // above zero.
        while (inventory.Count(Game::InventoryItem::EQUIPMENT) > 0)
            inventory.DeleteFromInventory(inventory.Item(Game::InventoryItem::EQUIPMENT, 0));
        // The inventory gets its own clone, so the collection's item is still there for the next
        // round.
        inventory.AddItem(Game::WeaponCollection::Get()->FindItem("axes/axe2")->Clone());
        // Even numbers from 0 to 78 give the 40 enchants and odd ones the 39 armours. Alternating
        // them spreads the enchants through the list instead of leaving them in one block.
        for (int i = 0; i < 79; ++i) {
            if (i % 2 == 0) {
                auto enchant = std::make_unique<Game::Enchant>();
                enchant->SetType(Game::Enchant::TYPE_ATTACK);
                inventory.AddItem(std::move(enchant));
            } else {
                inventory.AddItem(std::make_unique<Game::Armour>());
            }
        }
    }
    xScene::eScene* scene = nullptr;
    xEntity::eEntity* hero = nullptr;
    // As a member it is constructed before the constructor's body sets up any scene and destroyed
    // after the destructor's body has closed it. The same commodity serves every delivery.
    Game::Trading::CommodityWeapon axe;
};

void BM_WeaponDeliveryIntoAFullEquipmentList(benchmark::State& state) {
    Armoury armoury;
    Game::Trading::BuyWeaponOrderCallback callback(armoury.hero);
    bool delivered = true;
    for (auto _ : state) {
        // A delivery uses up the old weapon and the enchants, so the list is filled again each
        // time, outside the measured time.
        state.PauseTiming();
        armoury.Equip();
        state.ResumeTiming();
        // Process stands on the left of the && so that it still runs after an earlier delivery has
        // failed; the other way round, the rest of the run would time nothing.
        delivered = callback.Process(&armoury.axe) && delivered;
    }
    if (!delivered) state.SkipWithError("the weapon was not delivered");
}
BENCHMARK(BM_WeaponDeliveryIntoAFullEquipmentList)->Unit(benchmark::kMicrosecond);

}  // namespace
