#pragma once
// A fixture for the goods heroes buy: the trading fixture with the item classes and collections
// registered and the sample's tables installed (perks, artefacts "ring_of_haste", elixirs
// "elixir_speed", enchants "stunning_blow", unit actions, the unit decoration with "axes/axe1"
// and "hero_warrior/1"), the sample tavern of "red", and a buyer of "red": health 100, a personal
// purse of 200 gold, an inventory, an action manager, and a log of the notifications 81, 84 and
// 85 it receives (the results of 85 kept in order; 81 answered as a test says).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/EntityTrading/TradeNotifications.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/UnitDecour.h"
#include "TradingFixture.h"

namespace TradingTest {

class GoodsFixture : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        Game::RegisterInventoryItems();
        Game::RegisterItemCollections();
        Game::PerksDB::SetInstance(&perks);
        perks.Load();
        Game::ArtefactsDB::SetInstance(&artefacts);
        artefacts.Load();
        Game::ElixirsDB::SetInstance(&elixirs);
        elixirs.Load();
        Game::EnchantsDB::SetInstance(&enchants);
        enchants.Load();
        Game::UnitActions::ActionsDB::SetInstance(&actions);
        actions.Load();
        // The scene again, now with its item collections.
        OpenScene();
        AddKingdoms({"red", "blue"});
        WorldModelTest::NotifyLog::Codes() = {Game::Trading::RestQueryNotify::ID, Game::EntityNationality::NC_RECOLOR,
                                              Game::Trading::PurchaseFinishedNotify::ID};
        Define("buyer", R"({extenders {"entitynationality"} {"health" {value_new {max 100.0}}}
            {"unit" {personalcashcard {cangetfromcard} {canputtocard} {satietybarrier 30.0} {classes "hero"}
                                      {treasurekeeper "money" 200.0}}}
            {"fixed_rpgmodule"} {"zqinventory"} {"actionmanager"} {"notify_log"}})");
        tavern = Place("tavern", "red", {32.0f, 16.0f, 0.0f});
        buyer = Place("buyer", "red");
        LogOf(buyer).onNotify = [this](xEntity::eNotify& notify) {
            if (auto* finished = dynamic_cast<Game::Trading::PurchaseFinishedNotify*>(&notify)) purchases.push_back(finished->result);
            if (auto* query = dynamic_cast<Game::Trading::RestQueryNotify*>(&notify); query && answerRest) answerRest(*query);
        };
    }
    void TearDown() override {
        xScene::Close();
        Game::UnitActions::ActionsDB::SetInstance(nullptr);
        Game::EnchantsDB::SetInstance(nullptr);
        Game::ElixirsDB::SetInstance(nullptr);
        Game::ArtefactsDB::SetInstance(nullptr);
        Game::PerksDB::SetInstance(nullptr);
        Game::UnitDecour::Instance().Clear();
        TradingFixture::TearDown();
    }

    static Game::ZQInventory& InventoryOf(xEntity::eEntity* unit) { return *Game::ZQInventory::FromEntity(unit); }
    static WorldModelTest::NotifyLog& LogOf(xEntity::eEntity* unit) { return *xEntity::Extender<WorldModelTest::NotifyLog>(unit); }
    // A new enchant of that type, carried by the unit.
    static Game::Enchant* GiveEnchant(xEntity::eEntity* unit, int type, const char* name = "charm") {
        auto enchant = std::make_unique<Game::Enchant>();
        enchant->SetName(eTag(name));
        enchant->SetType(type);
        return static_cast<Game::Enchant*>(InventoryOf(unit).AddItem(std::move(enchant)));
    }
    // The items of the unit's list, by class name, in order.
    static std::vector<std::string> Carried(xEntity::eEntity* unit, int list) {
        std::vector<std::string> names;
        for (int i = 0; i < InventoryOf(unit).Count(list); ++i) names.push_back(InventoryOf(unit).Item(list, i)->GetClassName());
        return names;
    }

    Game::PerksDB perks;
    Game::ArtefactsDB artefacts;
    Game::ElixirsDB elixirs;
    Game::EnchantsDB enchants;
    Game::UnitActions::ActionsDB actions;
    xEntity::eEntity* tavern = nullptr;
    xEntity::eEntity* buyer = nullptr;
    // The results of the purchase notifications (85) the buyer received, in order.
    std::vector<int> purchases;
    // How the buyer's current task answers a rest commodity (none: both answers stay yes).
    std::function<void(Game::Trading::RestQueryNotify&)> answerRest;
};

}  // namespace TradingTest
