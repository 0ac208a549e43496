// Loot and theft: which loot a hero is offered (locked, out of sight, fogged), the pickup of a coin
// (money and notification 79, the coin deleted) and of a chest (opened at once, its items moved,
// left to vanish), an attack that does not interrupt the pickup, a turn only from beyond reach, a
// pickup timer saved and completed after a load, and the stop that drops it; whom a rogue robs,
// where it walks, and how the theft ends.
#include <gtest/gtest.h>

#include "Game/AI/Tasks/CollectLootTask/CollectLootTask.h"
#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/AI/Tasks/TheftTask/TheftTask.h"
#include <algorithm>

#include "Game/Buildings/Building.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/LootPickup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Units/Unit.h"
#include "engine/pather/Profile.h"
#include "engine/entity/Delete.h"
#include "engine/scene/Fog.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// An item that goes with its loot.
class LootTrinket : public Game::InventoryItem {
public:
    // The chest test counts on this being true: the trinket has to move from the chest into the
    // hero's inventory when the pickup ends.
    bool IsTransferable() const override { return true; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return "LootTrinket"; }
    string GetClassName() const override { return "LootTrinket"; }
    int GetCategory() const override { return 0; }
    // The class adds no fields of its own, so copying the base part through CopyFrom is a complete
    // copy. A field added here would have to be copied here too.
    std::unique_ptr<InventoryItem> Clone() const override {
        auto copy = std::make_unique<LootTrinket>();
        copy->CopyFrom(*this);
        return copy;
    }
};


// The coins lie at x 5 and x 31 around a sight of 30, so distance alone separates them. The near
// coin is then refused for two other reasons in turn, its lock and the fog, each checked with the
// other one absent.
TEST_F(HeroTasks, LootIsOfferedWithinSightUnlessLockedOrFoggedAndLockedWhileCollected) {
    xEntity::eEntity* hero = Make("collector", "red");
    xEntity::eEntity* other = Make("collector", "red", Vec3(0.0f, 2.0f, 0.0f));
    xEntity::eEntity* near = Spawn("coin");
    MoveTo(near, 5.0f, 0.0f);
    xEntity::eEntity* far = Spawn("coin");
    MoveTo(far, 31.0f, 0.0f);
    auto collect = TaskOf<CollectLootTask>(hero);
    Task::CandidateList candidates;
    collect->CollectCandidates(nullptr, candidates);
    EXPECT_EQ(candidates, Task::CandidateList{near}) << "beyond the sensor's 30, no";

    // The first task only listed candidates and was never activated, so it holds no lock. This
    // second task of the same hero is activated, and that is what locks the coin.
    auto started = StartCollecting(hero);
    EXPECT_TRUE(Game::EntityClasses::IsLootLocked(near));
    // The rival stands at (0, 2), about 5.4 from the near coin, well within its sight of 30. The
    // far coin is out of its range as well, so a null proposal can only come from the lock.
    auto rival = TaskOf<CollectLootTask>(other);
    EXPECT_EQ(rival->Propose(nullptr), nullptr) << "a locked loot is no candidate";
    started->Deactivate();
    EXPECT_FALSE(Game::EntityClasses::IsLootLocked(near)) << "the lock goes with the task";
    EXPECT_NE(rival->Propose(nullptr), nullptr);

    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    // The fogmap gets its kingdom before the fog is enabled. The assertion below proves the coin
    // is hidden first; with the lock already released, the fog is then the one reason left for a
    // refusal.
    Kingdoms().FindKingdom(K("red"))->GetFogmap().SetKingdom(Game::KingdomDescriptor(eTag("red"), true));
    fog->Enabled(true);
    ASSERT_TRUE(Game::FogOfWar::IsEntityHidden(near, *Kingdoms().FindKingdom(K("red"))));
    EXPECT_EQ(rival->Propose(nullptr), nullptr) << "fogged loot is never offered";
    // The fog object comes from a static Get(), so the test switches it off again instead of
    // leaving it on behind itself.
    fog->Enabled(false);
}

// The pickup is timed by the clock: two steps of 0.5 s make the second. The Update at 0.5 s must
// still report work and the one at 1.0 s must finish, which places the end after the first half
// and no later than the full second.
TEST_F(HeroTasks, ACoinPaysAfterASecondOfPickupThatAnAttackDoesNotInterruptAndIsDeleted) {
    xEntity::eEntity* hero = Make("collector", "red");
    xEntity::eEntity* coin = Spawn("coin");
    MoveTo(coin, 1.0f, 0.0f);
    std::vector<int> values;
    // The hook sees the hero's other notifications too; the cast lets only the money ones into the
    // list, so the comparison at the end also proves that exactly one was sent.
    Game::FindExtender<WorldModelTest::NotifyLog>(hero)->onNotify = [&](xEntity::eNotify& n) {
        if (const auto* gain = dynamic_cast<const LootMoneyNotify*>(&n)) values.push_back(gain->value);
    };
    auto collect = StartCollecting(hero);
    // The coin is at +x and the hero looks along -x. That would call for a turn from farther away,
    // as the test with the coin at x 8 shows.
    Face(hero, -1.0f, 0.0f);
    EXPECT_EQ(collect->Update(), TASK_WORKING);
    EXPECT_EQ(collect->GetCurrentTask(), nullptr) << "within reach: no turn, whatever its facing";
    EXPECT_TRUE(collect->CollectTimer().Running());
    EXPECT_FALSE(collect->IsInterruptible());
    // The raider comes only after the timer has started, so the attack meets the pickup itself and
    // not the pursuit before it.
    xEntity::eEntity* raider = Make("brute", "blue", Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(collect->HandleAttack(raider)) << "the pickup takes the attack";
    // Later() moves nothing but the clock. The task notices the time that has passed only at its
    // next Update.
    Later(0.5f);
    EXPECT_EQ(collect->Update(), TASK_WORKING);
    Later(0.5f);
    EXPECT_EQ(collect->Update(), TASK_DONE);
    // The purse was defined with 0 and the coin with 5, so the expected sum is the whole of the
    // coin's money.
    EXPECT_FLOAT_EQ(Purse(hero), 5.0f);
    EXPECT_EQ(values, std::vector<int>{LootMoneyNotify::LOOT_GAIN});
    EXPECT_TRUE(coin->Deleted());
}

TEST_F(HeroTasks, AChestOpensAtThePickupGivesItsItemsAndStaysToVanish) {
    xEntity::eEntity* hero = Make("collector", "red");
    xEntity::eEntity* chest = Spawn("chest");
    MoveTo(chest, 1.0f, 0.0f);
    // The kind is defined with an empty inventory, so the trinket is the chest's single item, and
    // a count of 0 later means that it has left.
    Game::ZQInventory::FromEntity(chest)->AddItem(std::make_unique<LootTrinket>());
    ASSERT_EQ(Items(chest), 1);
    // Taken as a baseline, so the check below is for one item more and does not depend on what a
    // collector starts with.
    const int carried = Items(hero);
    auto collect = StartCollecting(hero);
    // This step ends the pursuit and starts the pickup. The chest opens here, while the items
    // change hands only when the timer runs out a second later.
    EXPECT_EQ(collect->Update(), TASK_WORKING);
    EXPECT_TRUE(Game::LootPickup::Find(chest)->Opened()) << "opened as the pickup starts";
    Later(1.0f);
    EXPECT_EQ(collect->Update(), TASK_DONE);
    EXPECT_EQ(Items(hero), carried + 1);
    EXPECT_EQ(Items(chest), 0);
    EXPECT_FALSE(chest->Deleted()) << "left to vanish by itself";

    xEntity::eEntity* taken = Spawn("chest");
    MoveTo(taken, 0.0f, 1.0f);
    auto late = StartCollecting(hero);
    // Opened between the pursuit and the pickup: the task has already chosen this chest, so its
    // next step has to notice the change and fail instead of starting a timer.
    Game::LootPickup::Find(taken)->Open();
    EXPECT_EQ(late->Update(), TASK_FAILED) << "another collector opened it first";
}

TEST_F(HeroTasks, AHeroBeyondReachTurnsToTheLootWhenFacingAwayAndASavedPickupCompletesAfterLoad) {
    xEntity::eEntity* hero = Make("collector", "red");
    xEntity::eEntity* coin = Spawn("coin");
    MoveTo(coin, 8.0f, 0.0f);
    auto collect = StartCollecting(hero);
    // With the coin at x 8 and the hero looking along -x, the end of the walk leaves it both out
    // of reach and turned away, the pair of conditions that leads to the turn.
    Face(hero, -1.0f, 0.0f);
    Legs(hero).state = 0x10;  // the pursuit ends short of the loot
    EXPECT_EQ(collect->Update(), TASK_WORKING);
    ASSERT_EQ(collect->GetCurrentTask(), &collect->Turn());
    EXPECT_EQ(collect->Turn().Target(), Vec2(8.0f, 0.0f));
    // The test sets the facing by hand, so the turn is finished by the time of the next Update and
    // the pickup can follow in that same step.
    Face(hero, 1.0f, 0.0f);
    EXPECT_EQ(collect->Update(), TASK_WORKING);
    EXPECT_TRUE(collect->CollectTimer().Running()) << "facing done: the pickup starts";

    std::string text;
    // The loaded task has had Init but no parameters and no Activate. Whatever it knows of the
    // coin and of the running timer must come from the saved text.
    auto loaded = TaskOf<CollectLootTask>(hero);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *collect, *loaded, [](CollectLootTask& t, xIo::xSdl::eWriter& w) { t.Save(w); }, [](CollectLootTask& t, xIo::xSdl::eReader& r) { t.Load(r); },
        &text));
    EXPECT_NE(text.find("collecttimer"), std::string::npos);
    // Counted before the loaded task is stepped, so a walk started afresh after the load would
    // show as a higher number.
    const int searches = Legs(hero).searches;
    Later(1.0f);
    // Only the loaded task is stepped past the deadline. The original stays where it was saved,
    // which is why the coin is paid once and the original's timer is still there to be dropped
    // below.
    EXPECT_EQ(loaded->Update(), TASK_DONE);
    EXPECT_EQ(Legs(hero).searches, searches) << "no new walk";
    EXPECT_FLOAT_EQ(Purse(hero), 5.0f);

    collect->Deactivate();
    EXPECT_FALSE(collect->CollectTimer().Running()) << "a stop drops the pickup's deadline";
}

// Each kind of target that must be refused is in the scene beside those that must be accepted, so
// the exact list at the end checks all the conditions at once.
TEST_F(HeroTasks, OnlyRoguesRobAliveEnemyBuildingsThatAreNeitherCastleNorTowerAndCorpsesOfAnySide) {
    Game::RegisterDeath();
    xEntity::eEntity* rogue = Make("rogue", "red");
    // The buildings run from x 10 to 20, and each but the first fails one condition: dead, castle,
    // guard tower, green (relation 2 with red, where blue has 1), and the rogue's own red. The
    // brute at 22 is an enemy, but a living unit.
    xEntity::eEntity* house = Place("house", "blue", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* ruin = Place("house", "blue", Vec3(12.0f, 0.0f, 0.0f));
    Place("fort", "blue", Vec3(14.0f, 0.0f, 0.0f));
    Place("watchtower", "blue", Vec3(16.0f, 0.0f, 0.0f));
    Place("house", "green", Vec3(18.0f, 0.0f, 0.0f));
    Place("house", "red", Vec3(20.0f, 0.0f, 0.0f));
    Make("brute", "blue", Vec3(22.0f, 0.0f, 0.0f));
    Kill(ruin);
    // Fallen units: corpses of either side in death phase 4 (lying in their grave), and one
    // still dying.
    Define("fallen", R"({skeleton {bone "root" {bone "head_fx_point"}}} {extenders {"ideath.unitdeath"} {"health" {value_new {max 100.0}}}
                          {"unit" {personalcashcard {treasurekeeper "money" 20.0}}} {"entitynationality"} {"entityclasses" "unit"}})");
    std::vector<xEntity::eEntity*> fallen;
    // The blue and the red body share the phase that counts, so side must not matter. The third is
    // blue again, one phase earlier, so only its phase can exclude it.
    for (const auto& [kingdom, phase] : {std::pair<const char*, int>{"blue", Game::UnitDeath::GRAVE_ALIVE},
                                         std::pair<const char*, int>{"red", Game::UnitDeath::GRAVE_ALIVE},
                                         std::pair<const char*, int>{"blue", Game::UnitDeath::GRAVE_ALIVE - 1}}) {
        xEntity::eEntity* body = Spawn("fallen");
        // The list's size spaces the bodies out: y is 2 for the first, 3 for the second and 4 for
        // the third.
        MoveTo(body, 5.0f, static_cast<float>(fallen.size()) + 2.0f);
        // Spawn takes no kingdom, unlike Make and Place, so the body's side is set by hand.
        Game::EntityNationality::Find(body)->SetFatherland(K(kingdom));
        auto* death = Game::FindExtender<Game::UnitDeath>(body);
        // Die() comes first, so that the body is really dead; SetPhase then puts it straight into
        // the wanted phase without playing through the ones before.
        death->Die();
        death->SetPhase(phase);
        fallen.push_back(body);
    }
    // The look comes after the last building and body are in place, so the rogue's sensor holds
    // the finished scene.
    LookAround(rogue);
    auto theft = TaskOf<TheftTask>(rogue);
    Task::CandidateList candidates;
    theft->CollectCandidates(nullptr, candidates);
    // The order in which candidates are found is not what is tested, so both lists are sorted by
    // pointer before they are compared.
    std::sort(candidates.begin(), candidates.end());
    Task::CandidateList expected{house, fallen[0], fallen[1]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(candidates, expected) << "the enemy house and both corpses in phase 4";

    // Same kingdom, same sight and same scene as the rogue; what it lacks is the "rogue" class.
    // The list is cleared before its turn, since it still holds the rogue's finds.
    xEntity::eEntity* honest = Make("collector", "red");
    LookAround(honest);
    auto none = TaskOf<TheftTask>(honest);
    candidates.clear();
    none->CollectCandidates(nullptr, candidates);
    EXPECT_TRUE(candidates.empty()) << "not a rogue";
}

TEST_F(HeroTasks, ARogueWalksToTheDoorTurnsAndTakesTheGoldUnlessItIsGoneOrTheBuildingFalls) {
    // The values double as indexes into the array of expected results below, so the two must keep
    // the same order.
    enum Ending { ROBBED, EMPTIED, DESTROYED };
    for (Ending ending : {ROBBED, EMPTIED, DESTROYED}) {
        SCOPED_TRACE(ending);
        xEntity::eEntity* rogue = Make("rogue", "red");
        xEntity::eEntity* house = Place("house", "blue", Vec3(10.0f, 0.0f, 0.0f));
        SetCash(house, 50.0f);
        LookAround(rogue);
        auto theft = TaskOf<TheftTask>(rogue);
        std::unique_ptr<Success> proposal = theft->Propose(nullptr);
        ASSERT_NE(proposal, nullptr);
        const auto& robbery = dynamic_cast<const TheftSuccess&>(*proposal);
        // The door point lies at (3, 0) from the house, and the house stands at x 10: 10 + 3 = 13.
        EXPECT_EQ(robbery.info.point, Vec3(13.0f, 0.0f, 0.0f)) << "at the door";
        EXPECT_EQ(robbery.info.distance, Game::RPGModule::Find(rogue)->Record().distance.h2hDa);
        theft->SetParams(nullptr, proposal.get());
        theft->Activate();
        ASSERT_EQ(theft->GetCurrentTask(), &theft->Walk());
        EXPECT_EQ(theft->Walk().Target(), Vec2(13.0f, 0.0f));
        EXPECT_EQ(theft->Walk().Distance(), robbery.info.distance);
        Legs(rogue).state = 0x10;
        EXPECT_EQ(theft->Update(), TASK_WORKING);
        ASSERT_EQ(theft->GetCurrentTask(), &theft->Turn());
        // Cloned while the turn is the current step, when its target is set, so the comparison is
        // of a real point.
        auto copy = theft->Clone();
        EXPECT_EQ(static_cast<TheftTask&>(*copy).Turn().Target(), theft->Turn().Target()) << "a copy turns the same way";
        // The change comes after the walk and the start of the turn, on the last step before the
        // gold is taken. The task therefore has to look at the building again then, and cannot
        // rely on what it proposed.
        if (ending == EMPTIED) SetCash(house, 0.0f);
        if (ending == DESTROYED) Kill(house);
        // An emptied house still ends the theft as done, with a purse of 0; only the loss of the
        // building is a failure.
        const TaskStatus expected[] = {TASK_DONE, TASK_DONE, TASK_FAILED};
        EXPECT_EQ(theft->Update(), expected[ending]);
        EXPECT_FLOAT_EQ(Game::Unit::GetPersonalMoney(rogue), ending == ROBBED ? 50.0f : 0.0f);
        if (ending == ROBBED) {
            EXPECT_EQ(Cash(house), 0.0f);
        }
        // The task is stopped while its rogue and house still exist, and only then are they
        // removed. A house left standing would give the next round's rogue a second target at the
        // same place.
        Legs(rogue).state = 0;
        theft->Deactivate();
        Kill(rogue);
        xEntity::Delete(house);
    }
}

// Saved during the walk, before the legs report an arrival, so the walk must be the current step
// again after the load. The house stays in the world, and the loaded target must resolve to that
// same entity.
TEST_F(HeroTasks, ASavedTheftComesBackWithItsWalkAndTarget) {
    xEntity::eEntity* rogue = Make("rogue", "red");
    xEntity::eEntity* house = Place("house", "blue", Vec3(10.0f, 0.0f, 0.0f));
    SetCash(house, 50.0f);
    LookAround(rogue);
    auto theft = TaskOf<TheftTask>(rogue);
    std::unique_ptr<Success> proposal = StartProposed(*theft);
    ASSERT_NE(proposal, nullptr);
    auto loaded = TaskOf<TheftTask>(rogue);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*theft, *loaded));
    EXPECT_EQ(loaded->Target(), house);
    EXPECT_EQ(loaded->GetCurrentTask(), &loaded->Walk());
    EXPECT_EQ(loaded->Info().point, Vec3(13.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace HeroTasksTest

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

TEST_F(HeroTasks, TheSampleRogueStopsAtItsReachFromTheDoorAndTheSampleCoinPileIsTakenWhole) {
    ASSERT_TRUE(MountSample());
    xPather::eProfiles::Get().Add(xPather::eProfile("hero", 0.5f));
    Game::RPGParamsDB sample;
    sample.Load();
    // Registered before the rogue is spawned, so that the distance checked below comes from the
    // sample's record and not from the fixture's table.
    Game::RPGParamsDB::SetInstance(&sample);
    xEntity::eEntity* rogue = Spawn("hero_rogue");
    ASSERT_NE(rogue, nullptr);
    Game::EntityNationality::Find(rogue)->SetFatherland(K("red"));
    EXPECT_TRUE(Game::EntityClasses::IsRogue(rogue));
    xEntity::eEntity* house = Place("house", "blue", Vec3(10.0f, 0.0f, 0.0f));
    auto theft = TaskOf<TheftTask>(rogue);
    PathsFinder finder(rogue);
    // MakeProposal is called directly with a given score and house, so this test needs no look
    // around and no choice among candidates.
    std::unique_ptr<Success> proposal = theft->MakeProposal(finder, 1.0f, house);
    ASSERT_NE(proposal, nullptr);
    EXPECT_FLOAT_EQ(static_cast<TheftSuccess&>(*proposal).info.distance, 1.2f) << "the hero_rogue record's h2hDa";
    EXPECT_EQ(static_cast<TheftSuccess&>(*proposal).info.point, Vec3(13.0f, 0.0f, 0.0f));

    xEntity::eEntity* hero = Make("collector", "red");
    xEntity::eEntity* pile = Spawn("coin_pile");
    ASSERT_NE(pile, nullptr);
    MoveTo(pile, 1.0f, 0.0f);
    EXPECT_EQ(Game::LootPickup::Find(pile), nullptr) << "no pickup: the pile goes at once";
    auto collect = StartCollecting(hero);
    // The pile takes the same second as the plain coin. Having no pickup to open, it is deleted
    // when its money is paid, where a chest would stay.
    EXPECT_EQ(collect->Update(), TASK_WORKING);
    Later(1.0f);
    EXPECT_EQ(collect->Update(), TASK_DONE);
    EXPECT_FLOAT_EQ(Purse(hero), 5.0f);
    EXPECT_TRUE(pile->Deleted());
    // The sample database is a local whose address was registered, so the fixture's own table has
    // to be put back before this function returns.
    Game::RPGParamsDB::SetInstance(&table);
}

}  // namespace
}  // namespace HeroTasksTest
