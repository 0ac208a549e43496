#pragma once
// The fixture of the heroes' reward, guarding, loot, theft and roaming tasks: the fighting fixture
// with the flags, the loot and the buildings' observers in the scene, red holding gold for its
// rewards (as blue and green do), and these kinds besides the fighting fixture's (all see 30 around):
//   "paladin"  a cleric that strikes ("slash") and heals ("mend");
//   "rogue"    a rogue with a personal purse of 0 that shoots;
//   "collector" a sentry-like shooter with a personal purse of 0 and an inventory;
//   "coin"     loot with 5 gold and no pickup; "chest" loot with a "lootpickup" and an inventory;
//   "house", "fort" (a castle), "watchtower" (a guard tower): buildings with a door point at (3, 0)
//              and a cash machine;
//   "hall"     a building with a party builder.
#include <gtest/gtest.h>

#include <memory>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Task/TargetManager.h"
#include "Game/AI/Tasks/CollectLootTask/CollectLootTask.h"
#include "Game/AI/Tasks/FightFixture.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Units/Unit.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"

namespace HeroTasksTest {

// Scores every candidate the same; counts what it was asked, by task id.
class FlatTargetManager : public Game::AI::TargetManager {
public:
    float Evaluate(xEntity::eEntity*, const char* taskId) override {
        ++asked[taskId];
        return 1.0f;
    }
    std::map<std::string, int> asked;
};

// A behaviour that lives by counting (as the test behaviour does) and whose party slot a test sets.
class PartyBehaviour : public BehaviourTest::TestBehaviour {
public:
    static constexpr const char* NAME = "behaviour.partybehaviour";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new PartyBehaviour; }
    int GetPartyId() const override { return partyId; }
    void SetPartyId(int id) override { partyId = id; }
    int GetPartyRank() const override { return partyRank; }
    void SetPartyRank(int rank) override { partyRank = rank; }
    int partyId = -1;
    int partyRank = -1;
};

class HeroTasks : public AttackTest::FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        Game::RegisterFlags();
        Utility::RegisterEntityExtender<PartyBehaviour>();
        // The scene again, now that the flags' observer is registered.
        OpenScene();
        GameMode(true);
        AddKingdoms({"red", "blue", "green"});
        for (const auto& [a, b, relation] : {std::tuple{"red", "blue", 1}, std::tuple{"blue", "red", 1}, std::tuple{"red", "green", 2},
                                             std::tuple{"green", "red", 2},
                                             std::tuple{"green", "blue", 1}, std::tuple{"blue", "green", 1}})
            Diplomacy().SetRelation(K(a), K(b), relation);
        for (const char* name : {"red", "blue", "green"}) Kingdoms().FindKingdom(K(name))->SetTreasure(Game::TreasureKeeper::MONEY, 5000.0f);
        xRnd::Reset();
        eQuantImpl::current = 1000;
        WorldModelTest::NotifyLog::Codes() = {Game::AI::LootMoneyNotify::ID};
        const std::string sight = R"({"zqsensor" {viewradius 30.0} {visors {"EnemyVisor"} {"AllyVisor"} {"FellowVisor"} {"NeutralVisor"}}})";
        DefineFighter("paladin", R"({action {name "slash"}} {action {name "mend"}})", true, sight, R"("unit" "cleric")");
        DefineHero("rogue", R"({action {name "shot"}})", sight, R"("unit" "rogue")");
        DefineHero("collector", R"({action {name "shot"}})", sight, R"("unit")");
        Define("coin", R"({skeleton {bone "root"}} {extenders {"entityclasses" "loot"} {"treasures" {"allowed" "money"} {treasurekeeper "money" 5.0}}})");
        Define("chest", R"({skeleton {bone "root"}} {animations {clip "open" {length 1.0}}}
                          {extenders {"entityclasses" "loot"} {"lootpickup" {openningfxname "sparks"}} {"zqinventory"}})");
        Define("sparks", R"({skeleton {bone "root"}})");
        for (const auto& [name, classes] : {std::pair{"house", R"("building")"}, std::pair{"fort", R"("building" "castle")"},
                                            std::pair{"watchtower", R"("building" "tower_guard")"}})
            Define(name, std::string(R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}}}}
                          {extenders {"building" {cashmachine {base {acceptablecards {tax "hero"} {personal "hero"}}}}}
                                     {"entitynationality"} {"ideath.testdeath"} {"entityclasses" )") + classes + R"(}
                                     {"health" {value_new {max 100.0} {current 100.0}}}})");
        Define("flag_explore", R"({extenders {"exploreflag"} {"flagview"} {"entitynationality"}})");
        for (const char* kind : {"flag_attack", "flag_protect", "flag_attack_multi", "flag_protect_multi", "flag_explore_multi"})
            Define(kind, R"({extenders {"flagview"}})");
        Define("hall", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"} {"ideath.testdeath"}
                          {"entityclasses" "building"} {"parts_builder"} {"health" {value_new {max 100.0} {current 100.0}}}})");
    }

    // A shooter that carries a personal purse (empty) and an inventory, and whose party a test sets.
    void DefineHero(const std::string& type, const std::string& actions, const std::string& sight, const std::string& classes) {
        Define(type, R"({skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "head_fx_point"}}}
            {extenders {"ideath.testdeath"} {"behaviour.partybehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                       {"rpgmodule"} {"notify_log"} {"unit" {personalcashcard {treasurekeeper "money" 0.0}}} {"entitynationality"}
                       {"entityclasses" )" + classes + R"(} {"zqinventory"} {"actionmanager" {actions )" + actions +
                         R"(}} {"mana" {value_new {max 100.0} {current 50.0}}} {"attacker"} {"mover.pathmover" {pathprofile "half"}} )" +
                         sight + "}");
    }
    // Puts the kingdom's order of the kind (Game::Flags::KIND_ATTACK, KIND_PROTECT) on the target.
    static Game::Flags::Flag* Reward(const char* kingdom, xEntity::eEntity* target, int kind, float prize = 100.0f) {
        Game::Kingdom& payer = *Kingdoms().FindKingdom(K(kingdom));
        Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(payer, target, kind);
        EXPECT_NE(flag, nullptr);
        if (flag) {
            EXPECT_TRUE(Game::Flags::PlaceOrderWithPrize(payer, *flag, prize));
        }
        return flag;
    }
    // An explore flag of the kingdom at the point, with its prize.
    static xEntity::eEntity* ExploreFlagAt(const char* kingdom, const Vec3& at, float prize = 100.0f) {
        Game::Kingdom& payer = *Kingdoms().FindKingdom(K(kingdom));
        Game::Flags::Flag* flag = Game::Flags::CreateFlagEntity(payer, at, Game::Flags::KIND_EXPLORE);
        EXPECT_NE(flag, nullptr);
        if (!flag) return nullptr;
        EXPECT_TRUE(Game::Flags::PlaceOrderWithPrize(payer, *flag, prize));
        return flag->Owner();
    }
    static void Withdraw(const char* kingdom, xEntity::eEntity* target) {
        Game::Flags::FindOrderFlag(target)->RemoveOrder(*Kingdoms().FindKingdom(K(kingdom)));
    }
    // The entity's id as saves write it ("0x0012").
    static std::string HexId(const xEntity::eEntity* entity) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(entity->Id()));
        return text;
    }
    static PartyBehaviour& PartyOf(xEntity::eEntity* unit) { return *static_cast<PartyBehaviour*>(Game::AI::Behaviour::Find(unit)); }
    static float Purse(const xEntity::eEntity* unit) { return Game::Unit::GetPersonalMoney(unit); }
    // The task's own proposal (no static parameters) given to it, and the task started; null, and
    // nothing started, when it has none.
    static std::unique_ptr<Game::AI::Success> StartProposed(Game::AI::Task& task) {
        std::unique_ptr<Game::AI::Success> proposal = task.Propose(nullptr);
        if (!proposal) return nullptr;
        task.SetParams(nullptr, proposal.get());
        task.Activate();
        return proposal;
    }
    // A task of the unit, initialised with the flat scorer.
    template <class T>
    std::unique_ptr<T> TaskOf(xEntity::eEntity* unit) {
        auto task = std::make_unique<T>();
        task->Init(unit, nullptr, &scorer);
        return task;
    }



    static void SetCash(xEntity::eEntity* building, float gold) {
        Game::Building::FromEntity(building)->CashMachine()->GetAccount(0)->Set(Game::TreasureKeeper::MONEY, gold);
    }
    static float Cash(xEntity::eEntity* building) {
        return Game::Building::FromEntity(building)->CashMachine()->GetAccount(0)->Get(Game::TreasureKeeper::MONEY);
    }
    static int Items(xEntity::eEntity* entity) {
        const Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(entity);
        return inventory->Count(0) + inventory->Count(1);
    }
    // The collector's task on its best loot, made current and stepped once (the pursuit starts).
    std::unique_ptr<Game::AI::CollectLootTask> StartCollecting(xEntity::eEntity* hero) {
        auto collect = TaskOf<Game::AI::CollectLootTask>(hero);
        if (!StartProposed(*collect)) {
            ADD_FAILURE() << "no loot proposed";
            return collect;
        }
        EXPECT_EQ(collect->Update(), Game::AI::TASK_WORKING);
        EXPECT_EQ(collect->GetCurrentTask(), &collect->Pursuit());
        return collect;
    }
    static void Later(float seconds) { eQuantImpl::current += static_cast<uint32_t>(seconds * 1000.0f); }

    FlatTargetManager scorer;
};

}  // namespace HeroTasksTest
