// The purchase task: which buildings a hero shops in (its own kingdom's only; enchants without the
// card; a leader without gold follows a member), who leads a party (its leader slot, not rank 0,
// also for the members' buying in a refuge), the visit (one purchase per delivery, at least the
// buying time inside, the effect shown on leaving) and its saved form.
#include "Game/AI/Tasks/PurchaseTask/PurchaseTask.h"

#include <gtest/gtest.h>

#include <tuple>

#include "Game/AI/Behaviours/HeroBehaviour.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingMovement.h"
#include "Game/AI/Tasks/RefugeFixture.h"
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;
using Game::Trading::CT_ENCHANT;
using Game::Trading::CT_POTION;

// Extends the refuge fixture with shops, kingdoms and a hero who can pay. Tests build shops with
// ShopOf, give a unit a task with PurchaseOf and then either ask for candidates or play the visit
// through; the shop's queue and the spawned effects tell what happened.
class Purchase : public Refuge {
protected:
    void SetUp() override {
        // The base SetUp opens a scene before the observer is registered. A scene extender
        // registered now takes effect in the scene opened next, hence the second opening.
        Refuge::SetUp();
        Utility::RegisterEntityExtender<HeroBehaviour>();
        Utility::RegisterSceneExtender<PartsObserver>();
        // The scene again, now with the parties' observer; green is red's ally.
        OpenScene();
        GameMode(true);
        AddKingdoms({"red", "blue", "green"});
        // A relation is set from one kingdom to the other, so each pair appears in both
        // directions: 1 for the enemies red and blue, 2 for the allies red and green.
        for (const auto& [a, b, relation] : {std::tuple{"red", "blue", 1}, std::tuple{"blue", "red", 1}, std::tuple{"red", "green", 2},
                                             std::tuple{"green", "red", 2}})
            Diplomacy().SetRelation(K(a), K(b), relation);
        // The purse of 100 pays for exactly two charms at 50, which the visit tests rely on. The
        // purchase manager is given needs for an attack enchant and a mana potion.
        Define("shopper", R"({skeleton {bone "root" {bone "head_fx_point"}}}
            {extenders {"ideath.testdeath"} {"behaviour.herobehaviour" {purchasemanager {typenecessity {enchant_attack max} {potion_mana high}}}}
                       {"health" {value_new {max 100.0} {current 100.0}}}
                       {"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 100.0}}}
                       {"entitynationality"} {"notify_log"} {"zqinventory"} {"mover.pathmover" {pathprofile "half"}}
                       {"mana" {value_new {max 100.0} {current 50.0}}} {"level" {maxlevel 10} {currentlevel 1}}
                       {"entityclasses" "unit" "hero"}})");
        // The cash machine takes the personal card of the class "hero", and the door bone lies 3
        // from the origin of the building.
        Define("smithy", R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}}}}
            {extenders {"building" {cashmachine {base {acceptablecards {personal "hero"}}}}} {"entity_seller"} {"home"}
                       {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building" "smithy"}
                       {"health" {value_new {max 100.0} {current 100.0}}}})");
        // The effects need definitions of their own so that they can be spawned and then counted
        // by name.
        for (const char* effect : {"buy_in_market", "buy_in_blacksmith"}) Define(effect, R"({skeleton {bone "root"}})");
        hero = Make("shopper", "red");
    }
    // A building of the kind and kingdom whose shop sells "charm" of the commodity kind at 50.
    xEntity::eEntity* ShopOf(const char* kind, const char* kingdom = "red", int commodityKind = CT_ENCHANT) {
        xEntity::eEntity* building = Place(kind, kingdom, Vec3(10.0f, 0.0f, 0.0f));
        using namespace Game::Trading;
        EntitySeller& seller = *GetEntitySeller(building);
        Shop& shop = *seller.GetShop();
        // Buildings of one kind can share a shop, as the two red taverns below do, so the charm
        // may already be there and must not be added twice.
        if (!shop.FindCommodity(commodityKind, eTag("charm"))) {
            auto* charm = static_cast<CommodityItem*>(shop.GetPriceList(commodityKind)->Add("charm"));
            charm->ItemParam().Set(eTag("charm"));
            charm->CostParam().Set(Game::TreasureKeeper::FromGold(50.0f));
            charm->SetEnabled(true);
        }
        // Each seller works from its own price list, which does not follow later changes to the
        // shop. It is rebuilt even if the charm was found, since this building may be new.
        seller.RebuildPriceList(commodityKind);
        return building;
    }
    // The unit's purchase task, shopping with the unit's own purchaser.
    std::unique_ptr<PurchaseTask> PurchaseOf(xEntity::eEntity* unit) {
        auto task = std::make_unique<PurchaseTask>();
        // A unit without a behaviour gets a null purchaser, so the helper also serves units that
        // do not shop for themselves.
        Behaviour* behaviour = Behaviour::Find(unit);
        task->Init(unit, behaviour ? behaviour->GetPurchaser() : nullptr, &scorer);
        return task;
    }
    Task::CandidateList Candidates(xEntity::eEntity* unit) {
        Task::CandidateList candidates;
        // A new task is made for each question, so an earlier answer cannot influence the next.
        PurchaseOf(unit)->CollectCandidates(nullptr, candidates);
        return candidates;
    }
    static int Spawned(const char* name) {
        int count = 0;
        // The entity list can hold empty slots, so the pointer is tested before its name is read.
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity && xEntity::Name(entity) == name) ++count;
        return count;
    }
    static int Orders(xEntity::eEntity* building) {
        // Only the enchant queue is counted; an ordered potion would not show up here.
        return static_cast<int>(Game::Trading::GetEntitySeller(building)->GetQueue(CT_ENCHANT).size());
    }

    xEntity::eEntity* hero = nullptr;
};

TEST_F(Purchase, IsRegisteredWithItsPictureAndTakesCandidatesScoringZero) {
    EXPECT_TRUE(TaskRegistry::IsRegistered("PurchaseTask"));
    PurchaseTask purchase;
    EXPECT_EQ(purchase.GetImageKey(), "IMG_PurchaseTask");
    EXPECT_EQ(purchase.GetTextKey(), "#ai_PurchaseTask");
    // Candidates that score zero may be taken. If a positive score were required, a shop rated
    // zero would never be proposed.
    EXPECT_FALSE(purchase.RequiresPositiveScore());
    EXPECT_NE(PurchaseTask::FindPrototype(Behaviour::Find(hero)), nullptr) << "a hero carries one";
}

TEST_F(Purchase, OnlyTheHerosOwnKingdomsShopsWithSomethingAffordableAreCandidates) {
    xEntity::eEntity* own = ShopOf("inn");
    // The ally's inn sells the same charm at the same price, so its absence from the list shows
    // that being allied is not enough.
    ShopOf("inn", "green");  // an ally
    ShopOf("inn", "blue");   // an enemy
    EXPECT_EQ(Candidates(hero), Task::CandidateList{own});
    // One coin below the price of 50 is enough to drop the hero's own inn from the list.
    Game::Unit::GetPersonalCashCard(hero)->Keeper().Set(Game::TreasureKeeper::MONEY, 49.0f);
    EXPECT_TRUE(Candidates(hero).empty()) << "the charm costs 50";
}

TEST_F(Purchase, EnchantsAreBoughtWhereTheCardIsRefusedPotionsAreNot) {
    xEntity::eEntity* tavern = ShopOf("tavern", "red", CT_POTION);
    // The hero still has his full 100, so the refused card and not the price rules the tavern out.
    EXPECT_TRUE(Candidates(hero).empty()) << "the tavern's machine takes no card";
    xEntity::eEntity* second = ShopOf("tavern", "red", CT_ENCHANT);
    // The second tavern put the enchant into the common shop, but the first seller still holds its
    // old list and would stay out of the candidates without this rebuild.
    Game::Trading::GetEntitySeller(tavern)->RebuildPriceList(CT_ENCHANT);
    EXPECT_EQ(Candidates(hero), (Task::CandidateList{tavern, second})) << "the taverns' shop sells enchants too now";
}

TEST_F(Purchase, ALeaderWithoutGoldFollowsHisMembersShopping) {
    xEntity::eEntity* smithy = ShopOf("smithy");
    xEntity::eEntity* leader = Make("walker", "red");
    // With an empty purse the leader has no shopping of his own, so a shop offered to him below
    // must come from his member's wishes.
    Game::Unit::GetPersonalCashCard(leader)->Keeper().Set(Game::TreasureKeeper::MONEY, 0.0f);
    EXPECT_TRUE(Candidates(leader).empty()) << "in no party";
    ASSERT_NE(PartsObserver::Get(), nullptr);
    PartsObserver& parts = *PartsObserver::Get();
    PartyData leading;
    // The walker leads at rank 0, and the hero behind him has 100 to spend, which makes the smithy
    // a candidate for the leader as well.
    leading.AddMember(leader, 0);
    leading.AddMember(hero, 1);
    const int id = parts.CreateParty(K("red"), leading);
    EXPECT_EQ(Candidates(leader), Task::CandidateList{smithy});
    // The first party is dissolved before the same two units are put into another one.
    parts.DestroyParty(id, K("red"));
    PartyData following;
    // The ranks are swapped. The penniless walker now follows the hero and is offered nothing,
    // although the hero could still shop.
    following.AddMember(leader, 1);
    following.AddMember(hero, 0);
    parts.CreateParty(K("red"), following);
    EXPECT_TRUE(Candidates(leader).empty()) << "only the leader follows";
}

// Once the member of rank 0 is gone the member of rank 1 holds the leader slot: it follows its
// member's shopping, and in a refuge it is the member, not the leader, who buys.
TEST_F(Purchase, TheLeaderSlotNotRankZeroDecidesWhoShopsForTheParty) {
    xEntity::eEntity* smithy = ShopOf("smithy");
    xEntity::eEntity* leader = Make("shopper", "red");
    Game::Unit::GetPersonalCashCard(leader)->Keeper().Set(Game::TreasureKeeper::MONEY, 0.0f);
    PartsObserver& parts = *PartsObserver::Get();
    PartyData data;
    // Rank 0 is left empty on purpose, so code that looked for rank 0 would find no leader here.
    data.AddMember(leader, 1);
    data.AddMember(hero, 2);
    const int id = parts.CreateParty(K("red"), data);
    // The rest of the test depends on this, so it stops here if the leader slot went to someone
    // else.
    ASSERT_EQ(parts.GetPartyLeader(id, K("red")), leader);
    EXPECT_EQ(Candidates(leader), Task::CandidateList{smithy}) << "the leader follows its member";
    EXPECT_TRUE(Candidates(hero).size() == 1 && Candidates(hero)[0] == smithy) << "the member shops for itself";

    // The leader can now afford the charm, so if he does not buy in the refuge it is because of
    // his role and not his purse.
    Game::Unit::GetPersonalCashCard(leader)->Keeper().Set(Game::TreasureKeeper::MONEY, 100.0f);
    for (const auto& [unit, buys] : {std::pair{leader, false}, std::pair{hero, true}}) {
        SCOPED_TRACE(unit == leader ? "leader" : "member");
        GoSafetyBuildingMovement stay;
        stay.OnEnter(unit, smithy);
        // An unfinished movement means that the unit has ordered something and waits for it; one
        // that buys nothing is complete at once.
        EXPECT_EQ(!stay.isComplete, buys);
    }
    // Both units entered the smithy, so a second order would mean that the leader had bought as
    // well.
    EXPECT_EQ(Orders(smithy), 1) << "the member's charm only";
}

TEST_F(Purchase, InsideTheHeroBuysOneItemPerDeliveryAndStaysTheBuyingTime) {
    xEntity::eEntity* inn = ShopOf("inn");
    auto purchase = PurchaseOf(hero);
    ASSERT_NE(StartProposed(*purchase), nullptr);
    Arrive(hero);
    // The helper returns the number of steps taken, or -1 if the condition was not met within its
    // limit, so a result above 0 means that the hero got inside.
    ASSERT_GT(StepsUntil(*purchase, [&] { return Inside(inn, hero); }), 0);
    EXPECT_EQ(Purse(hero), 50.0f) << "the first charm is ordered on entering";
    EXPECT_EQ(Orders(inn), 1);
    EXPECT_FALSE(purchase->Movement().isComplete);
    // The expected -1 says that forty steps pass and the hero is still inside, because the ordered
    // charm has not been delivered.
    EXPECT_EQ(StepsUntil(*purchase, [&] { return !Inside(inn, hero); }, 40), -1) << "waiting for the delivery";
    // Each delivery allows one more purchase: the purse goes from 100 to 50 on entering and to 0
    // here. After the second delivery nothing is affordable and the movement completes.
    Delivered(*purchase);
    EXPECT_EQ(Purse(hero), 0.0f) << "the next one";
    EXPECT_EQ(Orders(inn), 2);
    Delivered(*purchase);
    EXPECT_EQ(Orders(inn), 2) << "nothing more affordable";
    EXPECT_TRUE(purchase->Movement().isComplete);
    EXPECT_GT(StepsUntil(*purchase, [&] { return purchase->GetStatus() == TASK_DONE; }), 0);
    // The effect belongs to the leaving, not to the buying, so two charms still give one effect.
    // An inn shows the market effect and not the smith's.
    EXPECT_EQ(Spawned("buy_in_market"), 1);
    EXPECT_EQ(Spawned("buy_in_blacksmith"), 0);
}

TEST_F(Purchase, WithNothingToBuyTheHeroStillStaysTheBuyingTimeAndLeavesASmithyWithItsEffect) {
    xEntity::eEntity* smithy = ShopOf("smithy");
    auto purchase = PurchaseOf(hero);
    ASSERT_NE(StartProposed(*purchase), nullptr);
    // The purse is emptied only after the task has started, as a hero with 10 would not have been
    // offered a shop whose charm costs 50.
    Game::Unit::GetPersonalCashCard(hero)->Keeper().Set(Game::TreasureKeeper::MONEY, 10.0f);
    Arrive(hero);
    ASSERT_GT(StepsUntil(*purchase, [&] { return Inside(smithy, hero); }), 0);
    EXPECT_EQ(Orders(smithy), 0);
    const uint32_t entered = eQuantImpl::current;
    ASSERT_GT(StepsUntil(*purchase, [&] { return !Inside(smithy, hero); }), 0);
    // The stay has a minimum of 2000 even without an order. The lower bound alone is tested, since
    // walking out may take further steps.
    EXPECT_GE(eQuantImpl::current - entered, 2000u);
    EXPECT_GT(StepsUntil(*purchase, [&] { return purchase->GetStatus() == TASK_DONE; }), 0);
    EXPECT_EQ(Spawned("buy_in_blacksmith"), 1);
}

TEST_F(Purchase, AVisitSavedInsideKeepsItsPurchaseAndTimer) {
    ShopOf("inn");
    auto purchase = PurchaseOf(hero);
    ASSERT_NE(StartProposed(*purchase), nullptr);
    Arrive(hero);
    // The save is taken while a purchase is pending. A completed movement could not show that the
    // unfinished state survives loading.
    ASSERT_GT(StepsUntil(*purchase, [&] { return !purchase->Movement().isComplete; }), 0);
    std::string text;
    auto loaded = PurchaseOf(hero);
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(*purchase, *loaded, &SaveTask, &LoadTask, &text));
    EXPECT_NE(text.find("{purchase_movement"), std::string::npos) << text;
    // The key is spelled this way in the saved form, so changing the spelling would break the
    // reading of existing saves.
    EXPECT_NE(text.find("{is_complit false}"), std::string::npos) << text;
    // The time at which the stay ends is kept, so loading does not start the buying time again.
    EXPECT_EQ(loaded->Movement().buyTimer.Due(), purchase->Movement().buyTimer.Due());
    // Keys of older saves are passed over.
    PurchaseMovement older;
    // The unknown keys come before the known ones, so the reader must skip them and still reach
    // the flag and the timer. The 5000 is taken directly as the due time.
    auto reader = xIo::xSdl::eReader::FromText("{id 3} {type \"x\"} {is_complit true} {timer 5000}", "<purchase>");
    older.Load(reader);
    EXPECT_TRUE(older.isComplete);
    EXPECT_EQ(older.buyTimer.Due(), 5000u);
}

}  // namespace
}  // namespace HeroTasksTest
