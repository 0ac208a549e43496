// Two loopback peers of the combat level: a user action brings in red's castle, a shop with gold
// in its till, a market, a tax collector of the shop and a caravan loaded with gold. The collector
// empties the till and pays it into the castle (the treasury); the caravan pays into the market
// and is deleted there. The peers stay byte-identical, their treasuries equal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyTask.h"
#include "Game/AI/Tasks/PayDutyStaticParams.h"
#include "Game/AI/Tasks/PayDutyTask/PayDutyTask.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Units/Unit.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "tests/Game/AI/Tasks/CombatLevelFixture.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using namespace Game::AI;

// The entity of that definition in the current peer's scene. The proposals are made here rather
// than collected from the building list: the loopback peers' building observers hear each other's
// buildings (event subscriptions are process-wide).
xEntity::eEntity* Named(const char* name) {
    // Empty slots are skipped and the first match wins. A null result has a meaning here: Pay then
    // does nothing, and the test reads it as the caravan being gone.
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && xEntity::Name(entity) == name) return entity;
    return nullptr;
}

// Collects at its owner building while its tax card is empty, else pays into the castle.
class RoundBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.roundbehaviour";
    // Both tasks must be added under EVERYDAY, because ChooseWorkTask and Pay look them up in that
    // list by type name and use the result at once.
    RoundBehaviour() {
        AddTask(EVERYDAY, std::make_unique<CollectDutyTask>());
        AddTask(EVERYDAY, std::make_unique<PayDutyTask>());
    }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RoundBehaviour; }
    void ChooseWorkTask(const char*) override {
        // The gold on the tax card decides the half of the round. With 0 on the card and 80 in the
        // till the unit collects; with 80 on the card it pays at the castle; with both at 0 it
        // returns below without setting a task.
        if (Game::Unit::GetTaxMoney(Owner()) <= 0.0f) {
            xEntity::eEntity* shop = Game::Unit::GetOwnerBuilding(Owner());
            // Any gold above zero will do here, as this choice bypasses the candidate search and
            // its kingdom minimum.
            if (!shop || Game::Building::GetCashMachine(shop)->GetAccount(0)->Get(Game::TreasureKeeper::MONEY) <= 0.0f) return;
            Task* collect = FindTask(EVERYDAY, CollectDutyTask::TYPE_NAME);
            const CollectDutySuccess proposal(1.0f, CollectDutyTask::TYPE_NAME, shop);
            // The proposal names the shop, so it has to be handed over before the task is made
            // current.
            collect->SetParams(nullptr, &proposal);
            SetCurrentTaskIfAlive(collect);
            return;
        }
        Pay(Named("keep"), false);
    }
    // Shared by the collector and the caravan. isDie is passed on in the static params: false for
    // the collector, which goes on with its rounds, and true for the caravan, which the test
    // expects to vanish after paying.
    void Pay(xEntity::eEntity* building, bool isDie) {
        if (!building) return;
        Task* pay = FindTask(EVERYDAY, PayDutyTask::TYPE_NAME);
        const PayDutyStaticParams params(isDie, {});
        const PayDutySuccess proposal(PayDutyTask::PROPOSAL_SCORE, PayDutyTask::TYPE_NAME, building);
        pay->SetParams(&params, &proposal);
        SetCurrentTaskIfAlive(pay);
    }
};

// Delivers at the market and vanishes there.
class DeliveryBehaviour : public RoundBehaviour {
public:
    static constexpr const char* NAME = "behaviour.deliverybehaviour";
    // This and NewObject must both be overridden, since the inherited versions would name and
    // create a RoundBehaviour.
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new DeliveryBehaviour; }
    // The card is not looked at, because the caravan arrives loaded and has a single delivery to
    // make.
    void ChooseWorkTask(const char*) override { Pay(Named("bazaar"), true); }
};

using CombatLevelTest::Bring;

class BringTheEconomy : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "BringTheEconomy"; }
    // Runs in the current peer's scene, so it uses fixed values alone to build the same economy on
    // both. With a door 4 below each building's point on the y axis, the collector at (0, 4) has 4
    // to go to the shop's door at (0, 8) and then about 23 to the castle's at (-20, -4). The
    // caravan at (12, -4) has 8 to go to the market's door at (20, -4).
    void Execute() override {
        Bring("keep", "red", Vec3(-20.0f, 0.0f, 0.0f));
        Bring("bazaar", "red", Vec3(20.0f, 0.0f, 0.0f));
        xEntity::eEntity* shop = Bring("shop", "red", Vec3(0.0f, 12.0f, 0.0f));
        if (!shop) return;
        Game::Building::GetCashMachine(shop)->GetAccount(0)->Set(Game::TreasureKeeper::MONEY, 80.0f);
        if (xEntity::eEntity* collector = Bring("collector", "red", Vec3(0.0f, 4.0f, 0.0f))) Game::Unit::SetOwnerBuilding(collector, shop);
        // The gold is put straight on the card, so these 150 never pass through the shop's till.
        if (xEntity::eEntity* caravan = Bring("caravan", "red", Vec3(12.0f, -4.0f, 0.0f)))
            Game::Unit::GetTaxCashCard(caravan)->Keeper().Set(Game::TreasureKeeper::MONEY, 150.0f);
    }
};

class DutyLockStepTest : public CombatLevelTest::CombatLevelFixture {
protected:
    void SetUp() override {
        CombatLevelFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        LoadFights();
        Utility::RegisterEntityExtender<RoundBehaviour>();
        Utility::RegisterEntityExtender<DeliveryBehaviour>();
        const auto unit = [](const char* behaviour, const char* card) {
            std::string definition = CombatLevelTest::SoldierDefinition(R"("unit")", std::string("{\"") + behaviour + "\"}");
            const std::string plain = R"({"unit"})";
            // Swaps the bare "unit" extender for one with a tax card that can be filled and
            // emptied. The class tag is written without a brace directly before it, so the search
            // finds the extender and not the tag. If SoldierDefinition spelled the block
            // differently, find would return npos and replace would throw.
            definition.replace(definition.find(plain), plain.size(),
                               std::string(R"({"unit" {taxcashcard {cangetfromcard} {canputtocard} {classes ")") + card +
                                   R"("} {treasurekeeper "money" 0.0}}})");
            return definition;
        };
        // The card class given here must be among the acceptable tax cards of the buildings below,
        // "taxer" or "caravan".
        Define("collector", unit(RoundBehaviour::NAME, "taxer"));
        Define("caravan", unit(DeliveryBehaviour::NAME, "caravan"));
        // The three buildings share one definition and differ only in class tags and cash machine.
        // The castle has its own kind of machine, and its takings are what the test looks for in
        // the treasury.
        for (const auto& [name, classes, machine] :
             {std::tuple{"keep", R"("building" "castle")", "castlecashmachine"}, std::tuple{"bazaar", R"("building" "market")", "cashmachine"},
              std::tuple{"shop", R"("building")", "cashmachine"}})
            Define(name, std::string(R"({skeleton {bone "root" {bone "door_p" {at 0.0 -4.0 0.0}}}}
                {extenders {"building" {)") + machine + R"( {base {acceptablecards {tax "taxer" "caravan"}}}}} {"home"}
                           {"entitynationality"} {"ideath.testdeath"} {"entityclasses" )" + classes +
                                     R"(} {"health" {value_new {max 100.0} {current 100.0}}}})");
        Game::RegisterUserAction<BringTheEconomy>("BringTheEconomy", "BringTheEconomy");
        xRnd::synced.SetState(20261214);
    }
    void TearDown() override {
        // The registration was made by name outside the fixture, so it has to be taken back by the
        // same name.
        Game::UnregisterUserAction("BringTheEconomy");
        CombatLevelFixture::TearDown();
    }
    // Called with the number of the quant, it acts at the first one only. The second peer issues
    // the action, so the economy reaches peer 0 from the other side.
    static void Actions(int quant) {
        if (quant != 0) return;
        Loopback::SetLocalPeer(1);
        TestSupport::Issue<BringTheEconomy>(0, 0);
    }
};

TEST_F(DutyLockStepTest, ACollectorsRoundAndACaravansDeliveryEndWithEqualTreasuries) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    // Kept per peer and read before the run, so that the check needs only the growth and not the
    // level's starting gold.
    float before[2] = {};
    for (int peer = 0; peer < 2; ++peer)
        peers.With(peer, [&] { before[peer] = Game::Kingdoms::Get()->FindKingdomByName("red")->Get(Game::TreasureKeeper::MONEY); });
    const auto report = peers.Run(2000, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    // Equal counters show that neither peer drew from the synchronised generator more often than
    // the other.
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    for (int peer = 0; peer < 2; ++peer)
        peers.With(peer, [&] {
            SCOPED_TRACE(peer);
            // Only the shop's 80 may arrive here. Had the caravan's 150 gone to the treasury too,
            // the growth would be 230.
            EXPECT_FLOAT_EQ(Game::Kingdoms::Get()->FindKingdomByName("red")->Get(Game::TreasureKeeper::MONEY), before[peer] + 80.0f)
                << "the shop's duty reached the treasury";
            EXPECT_EQ(Named("caravan"), nullptr) << "the caravan delivered and is gone";
            xEntity::eEntity* bazaar = Named("bazaar");
            // A fatal failure leaves just this lambda: the till below is not read through a null
            // pointer, and the loop goes on to the next peer.
            ASSERT_NE(bazaar, nullptr);
            EXPECT_FLOAT_EQ(Game::Building::GetCashMachine(bazaar)->GetAccount(0)->Get(Game::TreasureKeeper::MONEY), 150.0f);
        });
}

}  // namespace
