#pragma once
// A fixture for the tests of trade: the buildings' fixture (units, deaths, kingdoms "red" and
// "blue") with trade and the inventions registered and the sample data mounted, so that the
// scene's shops hold the sample's settings (set/trading/shops.set: the tavern recruits
// "hero_warrior" and "hero_paladin", upgrades the one into the other and researches "strong_ale",
// the castle sells the tavern, a lord and a timed action) and the inventions data base holds the
// sample's graph ("strong_ale": 50 gold, 10 s, the tavern's first level). A "stall" is a seller
// building without cash machine whose shop (made when it spawns) sells what a test puts into it.
#include <string>

#include "Game/Buildings/BuildingFixture.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Inventions/RegisterInventions.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"

namespace TradingTest {

class TradingFixture : public BuildingsTest::BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Game::RegisterTrading();
        Game::RegisterInventions();
        ASSERT_TRUE(MountSample());
        inventions.Load();
        Game::InventionsDB::SetInstance(&inventions);
        // The scene again, now with its shops, which load the sample's settings.
        OpenScene();
        AddKingdoms({"red", "blue"});
        Define("stall", R"({extenders {"building" {building_value 10.0}} {"entitynationality"} {"entity_seller"}
                                       {"health" {value_new {max 100.0}}}}
                           {skeleton {bone "root" {bone "door_p" {at 0.0 -2.0 0.0}}}})");
    }
    void TearDown() override {
        BuildingFixture::TearDown();
        Game::InventionsDB::SetInstance(nullptr);
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdomByName("red"); }
    static Game::Trading::Shops& TheShops() { return *Game::Trading::Shops::Get(); }
    static Game::Trading::EntitySeller& SellerOf(xEntity::eEntity* entity) { return *Game::Trading::GetEntitySeller(entity); }
    // A payer holding that much money.
    static Game::TreasureKeeper Purse(float money) {
        Game::TreasureKeeper purse = Game::TreasureKeeper::FromGold(money);
        return purse;
    }
    // Quanta of the given length in milliseconds.
    static void Tick(int count, unsigned ms) {
        for (int i = 0; i < count; ++i) xScene::eScene::the->Quant(ms);
    }

    Game::InventionsDB inventions;
};

}  // namespace TradingTest
