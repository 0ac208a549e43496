#pragma once
// The main game window over the lords fixture's scene for the interface's benchmarks: the sample
// skin's own window, brought up with the interface as the interface's tests do and opened in game.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "bench/SampleData.h"

namespace Bench {

class LordsBenchScene : public MainGameWindowTest::LordsFixture {
public:
    // The window open; false, with the benchmark skipped, when the interface did not come up.
    bool StartInterface(benchmark::State& state) {
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        if (HasFailure() || !Window().OpenInGame()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        return true;
    }
    void TestBody() override {}

    // A lord of red carrying 80 items (two kinds of potion, 40 each, and 40 armours) and up to 10
    // perks of the sample's perk table, which `perks` loads and stays the perks' data base.
    static xEntity::eEntity* PlaceEquippedLord(Game::PerksDB& perks) {
        xEntity::eEntity* hero = PlaceLord("m1");
        Game::ZQInventory& inventory = *Game::ZQInventory::FromEntity(hero);
        for (int i = 0; i < 40; ++i) {
            inventory.AddItem(Game::InventoryItemFactory().Create(i % 2 ? "HealthPotion" : "ManaPotion"));
            inventory.AddItem(Game::InventoryItemFactory().Create("Armour"));
        }
        Game::PerksDB::SetInstance(&perks);
        perks.Load();
        std::vector<eTag> names;
        perks.GetAllNames(names);
        for (size_t i = 0; i < names.size() && i < 10; ++i) Game::RPGModule::Find(hero)->AddPerk(names[i]);
        return hero;
    }
};

}  // namespace Bench
