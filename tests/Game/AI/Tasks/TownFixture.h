#pragma once
// The fixture of the town's working units (tax collectors, peasants, caravans, guards): the
// refuge fixture with these kinds besides (all red unless placed otherwise):
//   "shop"       a building with a door point at (3, 0), a logic point at (0, 4), a home and a cash
//                machine that accepts the collectors' and caravans' tax cards;
//   "citadel"       a castle (its machine is the kingdom's treasury) accepting those cards, with a home;
//   "gatehouse"  a guard tower ("tower_guard") accepting those cards, with a home;
//   "bazaar"     a market ("market") accepting those cards, with a home;
//   "taxer"      a tax collector (behaviour "taxerbehaviour", tax card of class "taxer", empty, and a
//                personal card of class "hero" with 200 gold, so that an inn may shelter it);
//   "farmer"     a peasant (behaviour "peasantbehaviour");
//   "caravan"    a caravan (behaviour "caravanbehaviour", tax and personal cards of class "caravan");
//   "watchman"   a guard (behaviour "guardbehaviour").
#include <string>
#include <tuple>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviours/CaravanTable.h"
#include "Game/AI/Tasks/RefugeFixture.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Units/Unit.h"

namespace HeroTasksTest {

class Town : public Refuge {
protected:
    void SetUp() override {
        Refuge::SetUp();
        Game::AI::CaravanTable::Reset();
        const std::string cards = R"({acceptablecards {tax "taxer" "caravan"} {personal "hero"}})";
        for (const auto& [name, classes, machine] :
             {std::tuple{"shop", R"("building")", "cashmachine"}, std::tuple{"citadel", R"("building" "castle")", "castlecashmachine"},
              std::tuple{"gatehouse", R"("building" "tower_guard")", "cashmachine"},
              std::tuple{"bazaar", R"("building" "market")", "cashmachine"}})
            Define(name, std::string(R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}} {bone "attack_p_a" {at 0.0 4.0 0.0}}}}
                {extenders {"building" {)") + machine + " {base " + cards + R"(}}} {"home"} {"entitynationality"} {"ideath.testdeath"}
                           {"entityclasses" )" + classes + R"(} {"health" {value_new {max 100.0} {current 100.0}}}})");
        const std::string body = R"({skeleton {bone "root" {bone "head_fx_point"}}}
            {extenders {"ideath.testdeath"} {"health" {value_new {max 100.0} {current 100.0}}} {"notify_log"}
                       {"mana" {value_new {max 100.0} {current 50.0}}} {"level" {maxlevel 10} {currentlevel 1}}
                       {"entitynationality"} {"mover.pathmover" {pathprofile "half"}} )";
        Define("taxer", body + R"({"behaviour.taxerbehaviour"} {"unit" {taxcashcard {cangetfromcard} {canputtocard} {classes "taxer"}
                            {treasurekeeper "money" 0.0}} {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"}
                            {treasurekeeper "money" 200.0}}} {"entityclasses" "unit" "taxer"}})");
        Define("farmer", body + R"({"behaviour.peasantbehaviour"} {"unit"} {"entityclasses" "unit" "peasant"}})");
        Define("caravan", body + R"({"behaviour.caravanbehaviour"} {"unit" {taxcashcard {cangetfromcard} {canputtocard} {classes "caravan"}
                            {treasurekeeper "money" 0.0}} {personalcashcard {cangetfromcard} {canputtocard} {classes "caravan"}
                            {treasurekeeper "money" 0.0}}} {"entityclasses" "unit" "caravan"}})");
        Define("watchman", body + R"({"behaviour.guardbehaviour"} {"unit"} {"entityclasses" "unit"}})");
        Red().SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
        Red().SetMinDutyMoney(100.0f);
        Red().SetMinCollectMoney(50.0f);
    }
    void TearDown() override {
        Game::AI::CaravanTable::Reset();
        Refuge::TearDown();
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdom(K("red")); }
    static float Treasury() { return Red().Get(Game::TreasureKeeper::MONEY); }
    // A unit of the kind at the point whose owner building is `home` (none for null).
    xEntity::eEntity* Worker(const char* kind, xEntity::eEntity* home, const Vec3& at = Vec3(), const char* kingdom = "red") {
        xEntity::eEntity* unit = Make(kind, kingdom, at);
        if (home) Game::Unit::SetOwnerBuilding(unit, home);
        return unit;
    }
    static Game::AI::Behaviour& BehaviourOf(xEntity::eEntity* unit) { return *Game::AI::Behaviour::Find(unit); }
    static const Game::AI::Task* Current(xEntity::eEntity* unit) { return BehaviourOf(unit).GetCurrentTask(); }
    static const char* CurrentId(xEntity::eEntity* unit) { return Current(unit) ? Current(unit)->GetId() : nullptr; }
    static void SetTaxPurse(xEntity::eEntity* unit, float gold) {
        Game::Unit::GetTaxCashCard(unit)->Keeper().Set(Game::TreasureKeeper::MONEY, gold);
    }
    static void Damage(xEntity::eEntity* building, float health) { SetHealth(building, health); }
    static float Mood(xEntity::eEntity* building) { return Game::Building::FromEntity(building)->GetBrownie().Mood().Value(); }
    static void SetMood(xEntity::eEntity* building, float mood) { Game::Building::FromEntity(building)->GetBrownie().SetMood(mood); }
    static bool Visits(xEntity::eEntity* building, xEntity::eEntity* unit) { return Game::GetHome(building)->HasVisitor(unit); }
};

}  // namespace HeroTasksTest
