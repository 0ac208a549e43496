#pragma once
// A fixture for the tests of trade: the buildings' fixture (units, deaths, kingdoms "red" and
// "blue") with trade registered and the sample data mounted, so that the scene's shops hold the
// sample's settings (set/trading/shops.set: the tavern recruits "hero_warrior" and researches
// "strong_ale", the castle sells the tavern). A "stall" is a seller building without cash
// machine whose shop (made when it spawns) sells what a test puts into it.
#include <string>

#include "Game/Buildings/BuildingFixture.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"

namespace TradingTest {

class TradingFixture : public BuildingsTest::BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Game::RegisterTrading();
        ASSERT_TRUE(MountSample());
        // The scene again, now with its shops, which load the sample's settings.
        OpenScene();
        AddKingdoms({"red", "blue"});
        Define("stall", R"({extenders {"building" {building_value 10.0}} {"entitynationality"} {"entity_seller"}
                                       {"health" {value_new {max 100.0}}}}
                           {skeleton {bone "root" {bone "door_p" {at 0.0 -2.0 0.0}}}})");
    }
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
};

}  // namespace TradingTest
