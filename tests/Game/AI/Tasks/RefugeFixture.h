#pragma once
// The fixture of the refuge and treatment tasks: the heroes' fixture with trade registered and
// these kinds besides:
//   "inn"      a red-kingdom building that sells rest ("night" at 50 gold, the first offer) with a
//              door point at (3, 0), a home, and a cash machine that accepts heroes' cards (the
//              buildings of one kind share one shop, so the offer's price is the last one set);
//   "tavern"   the same with the class "tavern", whose machine accepts no card;
//   "castle"   a castle (no seller);
//   "walker"   a hero with a personal purse of 200 gold and a tax purse of 30, resting 4 s
//              ("sleep_in_guild"); "sleeper" the same without the property; "peasant" a unit
//              without the hero class.
#include <string>

#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Units/Unit.h"
#include "engine/core/QuantClock.h"

namespace HeroTasksTest {

class Refuge : public HeroTasks {
protected:
    void SetUp() override {
        HeroTasks::SetUp();
        Game::RegisterTrading();
        // The scene again, now with its shops.
        OpenScene();
        GameMode(true);
        AddKingdoms({"red", "blue", "green"});
        for (const auto& [name, classes, cards] :
             {std::tuple{"inn", R"("building")", R"({tax "hero"} {personal "hero"})"},
              std::tuple{"tavern", R"("building" "tavern")", ""}, std::tuple{"castle", R"("building" "castle")", ""}})
            Define(name, std::string(R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}}}}
                {extenders {"building" {cashmachine {base {acceptablecards )") + cards + R"(}}}} {"entity_seller"} {"home"}
                           {"entitynationality"} {"ideath.testdeath"} {"entityclasses" )" + classes + R"(}
                           {"health" {value_new {max 100.0} {current 100.0}}}})");
        Define("doorless", R"({skeleton {bone "root"}} {extenders {"building" {cashmachine {base {acceptablecards {personal "hero"}}}}}
                           {"entity_seller"} {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building"}
                           {"health" {value_new {max 100.0} {current 100.0}}}})");
        const std::string unit = R"({skeleton {bone "root" {bone "head_fx_point"}}}
            {extenders {"ideath.testdeath"} {"behaviour.partybehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                       {"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 200.0}}
                               {taxcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 30.0}}}
                       {"entitynationality"} {"notify_log"} {"mana" {value_new {max 100.0} {current 50.0}}}
                       {"level" {maxlevel 10} {currentlevel 1}}
                       {"mover.pathmover" {pathprofile "half"}} {"entityclasses" )";
        Define("walker", R"({properties {"sleep_in_guild" {time 4.0}}} )" + unit + R"("unit" "hero"}})");
        Define("sleeper", unit + R"("unit" "hero"}})");
        Define("peasant", unit + R"("unit" "peasant"}})");
        eQuantImpl::delta = 0.125f;  // eight steps to the second, exact in binary
    }
    // A building of the kind with its rest offer at that price.
    xEntity::eEntity* Inn(const char* kind = "inn", const char* kingdom = "red", float price = 50.0f) {
        xEntity::eEntity* inn = Place(kind, kingdom, Vec3(10.0f, 0.0f, 0.0f));
        using namespace Game::Trading;
        EntitySeller& seller = *GetEntitySeller(inn);
        // Buildings of one kind share their shop: the offer is set again for each.
        Shop& shop = *seller.GetShop();
        Commodity* night = shop.FindCommodity(CT_REST, eTag("night"));
        if (!night) night = shop.GetPriceList(CT_REST)->Add("night");
        night->CostParam().Set(Game::TreasureKeeper::FromGold(price));
        seller.RebuildPriceList(CT_REST);
        return inn;
    }
    static void SetHealth(xEntity::eEntity* unit, float value) { Game::FindExtender<Game::Health>(unit)->SetValue(value); }
    static float HealthOf(xEntity::eEntity* unit) { return Game::FindExtender<Game::Health>(unit)->GetValue(); }
    static float TaxPurse(xEntity::eEntity* unit) { return Game::Unit::GetTaxCashCard(unit)->Keeper().Get(Game::TreasureKeeper::MONEY); }
    static float Till(xEntity::eEntity* building) {
        return Game::Building::FromEntity(building)->CashMachine()->GetAccount(Game::Utils::CashCard::KIND_TAX)->Get(Game::TreasureKeeper::MONEY);
    }
    static bool Inside(xEntity::eEntity* building, xEntity::eEntity* unit) { return Game::GetHome(building)->HasUnit(unit); }
    static void Arrive(xEntity::eEntity* unit) { Legs(unit).state = 0x10; }
    static void Delivered(Game::AI::Task& task) {
        Game::Trading::PurchaseFinishedNotify delivered(true);
        task.OnNotify(delivered);
    }
    // Steps until `stop` holds or `most` steps passed; the number of steps taken, -1 when it never held.
    template <class Stop>
    static int StepsUntil(Game::AI::Task& task, Stop stop, int most = 400) {
        for (int steps = 1; steps <= most; ++steps) {
            task.Update();
            if (stop()) return steps;
            eQuantImpl::current += 125;
        }
        return -1;
    }
};

}  // namespace HeroTasksTest
