// Two loopback peers of the combat level: a user action brings in a red inn that sells rest, a
// worker sent home into it by its behaviour (put at a point inside, facing a direction drawn from
// the synchronised generator) and a wounded hero that goes to rest there (tax card paid in, rest
// bought, a sleep). The peers stay byte-identical with equal draw counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/GoHomeStaticParams.h"
#include "Game/AI/Tasks/GoHomeTask/GoHomeTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/SleepInGuild.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Units/Unit.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "tests/Game/AI/Tasks/CombatLevelFixture.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using namespace Game::AI;

// Goes into its owner building and stays there.
class HomebodyBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.homebodybehaviour";
    // The task is filed under EVERYDAY, and ChooseWorkTask must look for it under the same key.
    HomebodyBehaviour() { AddTask(EVERYDAY, std::make_unique<GoHomeTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new HomebodyBehaviour; }
    void ChooseWorkTask(const char*) override {
        Task* home = FindTask(EVERYDAY, GoHomeTask::TYPE_NAME);
        GoHomeStaticParams params;
        params.home = Game::Unit::GetOwnerBuilding(Owner());
        params.outPosition = Vec2(2.0f, -6.0f);
        // The owner building is set after the unit has been brought in, so until then there is no
        // home and no task is chosen.
        if (!params.home.Get()) return;
        // The home travels in the static parameters, so no proposal is needed; the rester's inn
        // travels in a proposal instead.
        home->SetParams(&params, nullptr);
        SetCurrentTaskIfAlive(home);
    }
};

// Rests in its owner building. The proposal is made here, not collected from the scene's building
// list: the loopback peers' building observers hear each other's buildings (event subscriptions
// are process-wide), so a candidate search would see the other peer's inn.
class ResterBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.resterbehaviour";
    ResterBehaviour() { AddTask(EVERYDAY, std::make_unique<GoSafetyBuildingTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ResterBehaviour; }
    void ChooseWorkTask(const char*) override {
        xEntity::eEntity* inn = Game::Unit::GetOwnerBuilding(Owner());
        // Without an owner building the hero stays without a task until a later call finds one.
        if (!inn) return;
        Task* rest = FindTask(EVERYDAY, GoSafetyBuildingTask::TYPE_NAME);
        const GoSafetyBuildingStaticParams params;
        // Names the inn directly as the target, in place of the proposal that a candidate search
        // would have made.
        const GoSafetyBuildingSuccess proposal(1.0f, GoSafetyBuildingTask::TYPE_NAME, inn);
        rest->SetParams(&params, &proposal);
        SetCurrentTaskIfAlive(rest);
    }
};

using CombatLevelTest::Bring;

class SendHomeAndToRest : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "SendHomeAndToRest"; }
    // The action is carried out on both peers, so all it changes has to follow from the shared
    // state; anything local to one peer would make them differ.
    void Execute() override {
        xEntity::eEntity* inn = Bring("inn", "red", Vec3(0.0f, 0.0f, 0.0f));
        if (!inn) return;
        using namespace Game::Trading;
        Shop& shop = *GetEntitySeller(inn)->GetShop();
        Commodity* night = shop.FindCommodity(CT_REST, eTag("night"));
        // Adds the commodity just when the shop has none by that name, so an existing one is given
        // the new price instead of being doubled.
        if (!night) night = shop.GetPriceList(CT_REST)->Add("night");
        night->CostParam().Set(Game::TreasureKeeper::FromGold(20.0f));
        // Rebuilt after the cost is set, so that the list offered to buyers is made from the new
        // price.
        GetEntitySeller(inn)->RebuildPriceList(CT_REST);
        // This link is what starts the behaviours: both find their building through the unit's
        // owner building.
        if (xEntity::eEntity* worker = Bring("homebody", "red", Vec3(8.0f, 4.0f, 0.0f))) Game::Unit::SetOwnerBuilding(worker, inn);
        if (xEntity::eEntity* hero = Bring("rester", "red", Vec3(-6.0f, 6.0f, 0.0f))) {
            Game::Unit::SetOwnerBuilding(hero, inn);
            Game::Health& health = *Game::FindExtender<Game::Health>(hero);
            // At 40 percent of its health the hero has something to recover from by resting.
            health.SetValue(health.GetMax() * 0.4f);
        }
    }
};

class BuildingVisitLockStepTest : public CombatLevelTest::CombatLevelFixture {
protected:
    void SetUp() override {
        CombatLevelFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the set-up would carry on over a level that isn't ready.
        if (HasFatalFailure()) return;
        LoadFights();
        Game::RegisterTrading();
        Utility::RegisterProperty<Game::SleepInGuild>();
        Utility::RegisterEntityExtender<HomebodyBehaviour>();
        Utility::RegisterEntityExtender<ResterBehaviour>();
        // Builds the text of a unit with the given behaviour: a soldier's definition in which the
        // plain unit entry is replaced by one with a personal card of 100 and a tax card of 30.
        const auto unit = [](const char* behaviour) {
            std::string definition = CombatLevelTest::SoldierDefinition(R"("unit" "hero")", std::string("{\"") + behaviour + "\"}");
            const std::string plain = R"({"unit"})";
            // The plain entry must occur in the soldier's text exactly as written here. If it is
            // missing, find gives npos and replace throws std::out_of_range.
            definition.replace(definition.find(plain), plain.size(),
                               R"({"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 100.0}}
                                          {taxcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 30.0}}})");
            // Puts the sleep property in front of the definition, with a time of 2 for the stay.
            return R"({properties {"sleep_in_guild" {time 2.0}}} )" + definition;
        };
        Define("homebody", unit(HomebodyBehaviour::NAME));
        Define("rester", unit(ResterBehaviour::NAME));
        // The inn's cash machine takes the tax and personal cards of the class "hero", the same
        // class that the units' cards carry. Without that match the tax couldn't be paid in.
        Define("inn", R"({skeleton {bone "root" {bone "door_p" {at 0.0 -4.0 0.0}}}}
            {extenders {"building" {cashmachine {base {acceptablecards {tax "hero"} {personal "hero"}}}}} {"entity_seller"} {"home"}
                       {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building"} {"health" {value_new {max 100.0} {current 100.0}}}})");
        Game::RegisterUserAction<SendHomeAndToRest>("SendHomeAndToRest", "SendHomeAndToRest");
        // A fixed state of the synchronised generator makes the drawn directions the same on each
        // run of the test.
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        // The registration outlives the fixture object, so it is taken back before the base is
        // torn down.
        Game::UnregisterUserAction("SendHomeAndToRest");
        CombatLevelFixture::TearDown();
    }
    static void Actions(int quant) {
        // Called with the number of the quant; the action is issued once, at the very first.
        if (quant != 0) return;
        // Issued in the name of peer 1, so it has to reach peer 0 through the connection as well.
        Loopback::SetLocalPeer(1);
        TestSupport::Issue<SendHomeAndToRest>(0, 0);
    }
};

TEST_F(BuildingVisitLockStepTest, TwoPeersSendingAUnitHomeAndAHeroToRestEndEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    // Taken before the run, to tell later whether any number was drawn at all.
    const uint32_t before = peers.DrawCounter(0);
    const auto report = peers.Run(1200, 16, &Actions);
    // -1 stands for no difference found during the run; otherwise the detail is printed with the
    // failure.
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    // Equal counters would also come from two peers that drew nothing. The rise proves that the
    // synchronised generator was really used.
    EXPECT_GT(peers.DrawCounter(0), before) << "the worker faces a drawn direction at home";
    // Looking at peer 0 is enough, as the stores of both peers were compared just above.
    peers.With(0, [] {
        xEntity::eEntity *inn = nullptr, *worker = nullptr, *hero = nullptr;
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
            // The list of entities can hold empty places.
            if (!entity) continue;
            if (xEntity::Name(entity) == "inn") inn = entity;
            if (xEntity::Name(entity) == "homebody") worker = entity;
            if (xEntity::Name(entity) == "rester") hero = entity;
        }
        // All three are needed by the checks below. On failure ASSERT leaves this lambda and skips
        // them.
        ASSERT_TRUE(inn && worker && hero);
        EXPECT_TRUE(Game::GetHome(inn)->HasUnit(worker)) << "the worker stays at home";
        // The personal card began with 100, so any lower sum means that something was paid from
        // it.
        EXPECT_LT(Game::Unit::GetPersonalMoney(hero), 100.0f) << "the hero bought rest";
        // The tax card began with 30 and must be emptied completely, not merely reduced.
        EXPECT_EQ(Game::Unit::GetTaxCashCard(hero)->Keeper().Get(Game::TreasureKeeper::MONEY), 0.0f) << "and paid its tax card in";
    });
}

}  // namespace
