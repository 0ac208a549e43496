// The production commands on two loopback peers of the sample town: a recruit issued on peer 1
// reserves there only, pays alike on both and becomes a request and a hero; a cancel gives the
// money back; a sender who does not play the tavern's kingdom is refused on both. A building bought
// at the castle and the tavern's upgrade are paid alike everywhere; a bought building stands as its
// definition starts, under construction only below full health.
#include "Game/EntityTrading/Management/ProductionUserActions.h"

#include <gtest/gtest.h>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPattern.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/FakeProductionGUIExtender.h"
#include "Game/EntityTrading/Management/ProductionEntity.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "TradingFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Land.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EventRecorder.h"
#include "support/SdlRoundTrip.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using Game::TreasureKeeper;

// Ids of the sample town's castle and tavern. An id means the same building on every peer, while
// the entity behind it differs from scene to scene, so the commands carry ids and the tests look
// the entity up where they need it.
constexpr int TOWN_CASTLE = 1;
constexpr int TOWN_TAVERN = 2;

// The tests share one shape: load the town once for each peer, step the peers together with Run,
// act at a chosen quant from its callback, then check each peer. Code inside peers.With sees that
// peer's scene, kingdoms and interface state, so the same expression can give a different answer
// for each peer.
class ProductionCommandsTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        xRnd::Reset();
        // A fixed state for the shared generator, so that a run draws the same numbers each time
        // and a failure can be repeated.
        xRnd::synced.SetState(20261213);
    }
    // The local peer and the multiplayer session are global and outlive a test, so both are put
    // back here. Only one test starts a session, hence the check before Done.
    void TearDown() override {
        Loopback::SetLocalPeer(0);
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xRnd::Reset();
        TradingFixture::TearDown();
    }
    // Looked up afresh on each call, since the answer depends on the peer whose scene is current.
    // A reference kept from one peers.With would still point at that peer's kingdom in the next.
    static Game::Kingdom& RedHere() { return *Game::Kingdoms::Get()->FindKingdomByName("red"); }
    static void StartMultiplayer() { Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr); }
    // Issues the order as the current local peer. The purse is always red's, whoever sends it,
    // which is what lets the forged sender test use the same helper.
    static void Recruit() {
        Game::Ui::RecruitHeroUserAction recruit(TOWN_TAVERN, eTag("hero_warrior"), RedHere().GetId());
        Game::ApplyUserAction(recruit);
    }
    // Counts by the definition's id. The entity list can hold null entries, so each is checked
    // before it is read.
    static int Heroes(Loopback::ePeerScenes& peers, int peer) {
        int count = 0;
        for (const xEntity::eEntity* e : peers.Scene(peer)->Entities()) count += e && e->RawId().Text() == "hero_warrior";
        return count;
    }
};

TEST_F(ProductionCommandsTest, ARecruitReservesOnItsPeerPaysAlikeAndBringsTheHero) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    int heroesBefore = 0;
    float treasury = 0.0f, spendableIssued = 0.0f, spendableOther = 0.0f;
    std::vector<int> added;
    // Sixteen long quants, where the upgrade test needs only six short ones: here the hero has to
    // be produced, not just paid for, before the final count.
    const auto report = peers.Run(16, 1000, [&](int quant) {
        if (quant == 0) {
            heroesBefore = Heroes(peers, 0);
            // Peer 0's treasury, read one quant before the order, is the base for both peers'
            // checks below. That works only because the peers start alike.
            peers.With(0, [&] { treasury = RedHere().Get(TreasureKeeper::MONEY); });
        }
        if (quant != 1) return;
        // Makes peer 1 the sender of what follows. The setting stays until TearDown.
        Loopback::SetLocalPeer(1);
        peers.With(1, [&] {
            const float before = RedHere().GetSpendableMoney(TreasureKeeper::MONEY);
            Recruit();
            // The fall in spendable money across the order, read at once, before later quants
            // settle the payment.
            spendableIssued = before - RedHere().GetSpendableMoney(TreasureKeeper::MONEY);
        });
        // Both figures are read at the same moment, so the difference shows a reservation and
        // nothing else: a payment alone would lower both and still give zero.
        peers.With(0, [&] { spendableOther = RedHere().GetSpendableMoney(TreasureKeeper::MONEY) - RedHere().Get(TreasureKeeper::MONEY); });
    });
    // -1 means that no quant found the peers different. It is asserted first, because the checks
    // below measure both peers against figures taken from one.
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(spendableIssued, 100.0f) << "reserved on the issuing peer";
    EXPECT_EQ(spendableOther, 0.0f) << "nothing on the other";
    for (int peer = 0; peer < 2; ++peer) {
        peers.With(peer, [&] {
            EXPECT_EQ(RedHere().Get(TreasureKeeper::MONEY), treasury - 100.0f) << peer;
            // Catches a reservation kept after the payment: the treasury would stand at 100 below
            // its start, but spendable money at 200 below.
            EXPECT_EQ(RedHere().GetSpendableMoney(TreasureKeeper::MONEY), RedHere().Get(TreasureKeeper::MONEY)) << "the reservation is back";
            EXPECT_EQ(Game::GetProductionManager()->FindRequestsOfSeller(TOWN_TAVERN)->size(), 0u) << "retired";
        });
        EXPECT_EQ(Heroes(peers, peer), heroesBefore + 1) << peer;
    }
}

TEST_F(ProductionCommandsTest, AForgedSenderIsRefusedOnEveryPeer) {
    Loopback::SetLocalPeer(0);
    // Unlike the other tests, this one needs a session in which each client plays a kingdom, as
    // that is what the sender is checked against. The kingdoms are assigned before the first quant
    // runs.
    StartMultiplayer();
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "blue");
    float treasury = 0.0f;
    const auto report = peers.Run(4, 1000, [&](int quant) {
        if (quant == 0) peers.With(0, [&] { treasury = RedHere().Get(TreasureKeeper::MONEY); });
        if (quant != 1) return;
        Loopback::SetLocalPeer(1);
        // Peer 1 plays blue, yet the order names red's purse and red's tavern.
        peers.With(1, [&] { Recruit(); });
    });
    // Agreement alone would not prove a refusal, since both peers could have accepted the order
    // alike. The treasury and the queue are therefore checked on each.
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        peers.With(peer, [&] {
            EXPECT_EQ(RedHere().Get(TreasureKeeper::MONEY), treasury) << peer;
            const auto* queue = Game::GetProductionManager()->FindRequestsOfSeller(TOWN_TAVERN);
            // No queue at all and an empty queue both mean that no request was made.
            EXPECT_TRUE(!queue || queue->empty()) << peer;
        });
    }
}

TEST_F(ProductionCommandsTest, AnUpgradeIsPaidAlikeOnEveryPeerAndABusyBuildingStartsNone) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    float treasury = 0.0f, reserved = 0.0f;
    // Each flag starts at the opposite of what is expected, so a callback that never ran fails the
    // test instead of passing it.
    bool markedThere = false, markedElsewhere = true, markLeft = true;
    // Resolved at each use, because the tavern is a different entity in each peer's scene.
    const auto building = [] { return Game::ProductionEntityOfId(TOWN_TAVERN); };
    const auto report = peers.Run(6, 100, [&](int quant) {
        if (quant == 0) peers.With(0, [&] { treasury = RedHere().Get(TreasureKeeper::MONEY); });
        if (quant == 1) {
            Loopback::SetLocalPeer(1);
            peers.With(1, [&] {
                const float before = RedHere().GetSpendableMoney(TreasureKeeper::MONEY);
                // Constructing the command is what reserves the money and sets the mark, so both
                // are read before it is applied.
                Game::Ui::MakeUpgradeAction upgrade(building());
                reserved = before - RedHere().GetSpendableMoney(TreasureKeeper::MONEY);
                markedThere = Game::Ui::Fake_ProductionGUIExtender::Get()->IsUpgradePending(TOWN_TAVERN);
                Game::ApplyUserAction(upgrade);
            });
            // Read in the same quant as the order, while the mark still stands on peer 1.
            peers.With(0, [&] { markedElsewhere = Game::Ui::Fake_ProductionGUIExtender::Get()->IsUpgradePending(TOWN_TAVERN); });
        }
        if (quant == 3) {
            // The tavern is being upgraded: a second upgrade starts nothing and drops the mark.
            peers.With(1, [&] {
                Game::Ui::MakeUpgradeAction again(building());
                Game::ApplyUserAction(again);
            });
        }
        // Two quants after the second order, which leaves it time to arrive and be turned down.
        if (quant == 5) peers.With(1, [&] { markLeft = Game::Ui::Fake_ProductionGUIExtender::Get()->IsUpgradePending(TOWN_TAVERN); });
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(reserved, 100.0f) << "the upgrade's money, reserved on the issuing peer";
    EXPECT_TRUE(markedThere);
    EXPECT_FALSE(markedElsewhere);
    EXPECT_FALSE(markLeft) << "the second upgrade found the tavern busy";
    for (int peer = 0; peer < 2; ++peer) {
        peers.With(peer, [&] {
            EXPECT_EQ(Game::Upgrades::FromEntity(building())->GetCurrentUpgrade(), 1) << peer << ": one upgrade, the second refused";
            EXPECT_EQ(RedHere().Get(TreasureKeeper::MONEY), treasury - 100.0f) << peer;
            // Also covers the refused order: had it left 100 reserved, spendable money would be
            // below the treasury on peer 1.
            EXPECT_EQ(RedHere().GetSpendableMoney(TreasureKeeper::MONEY), RedHere().Get(TreasureKeeper::MONEY)) << peer;
        });
    }
}

// A research order is marked on its issuing peer while it travels, so that it is not given twice
// (the interface and the kingdom bot ask before they order), and the mark goes when it lands.
TEST_F(ProductionCommandsTest, AResearchOrderIsMarkedInFlightOnItsPeerUntilItLands) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    bool markedThere = false, markedElsewhere = true, markLeft = true, queued = false;
    // Asks the current peer's interface, so the same call serves for the issuing peer and for the
    // other one.
    const auto pending = [] { return Game::Ui::Fake_ProductionGUIExtender::Get()->IsInventionPending(TOWN_TAVERN, "strong_ale"); };
    const auto report = peers.Run(6, 100, [&](int quant) {
        if (quant == 1) {
            Loopback::SetLocalPeer(1);
            peers.With(1, [&] {
                Game::Ui::InventUserAction invent(TOWN_TAVERN, eTag("strong_ale"), RedHere().GetId());
                // Read between construction and sending: the mark has to be there before the order
                // leaves.
                markedThere = pending();
                Game::ApplyUserAction(invent);
            });
            peers.With(0, [&] { markedElsewhere = pending(); });
        }
        if (quant == 3)
            peers.With(1, [&] {
                markLeft = pending();
                const Game::ProductionManager* production = Game::ProductionManager::Get();
                // Without a manager queued stays false and the test fails, so a missing manager
                // cannot pass for a refusal.
                queued = production && !production->CanInvent(eTag("strong_ale"), TOWN_TAVERN, static_cast<int32_t>(RedHere().GetId()));
            });
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_TRUE(markedThere) << "in flight on the issuing peer";
    EXPECT_FALSE(markedElsewhere) << "another peer ordered nothing";
    EXPECT_FALSE(markLeft) << "landed";
    EXPECT_TRUE(queued) << "the order is the tavern's request now, which refuses a second one";
}

TEST_F(ProductionCommandsTest, ABuildingIsBoughtToStandOnTheGround) {
    Loopback::ePeerScenes peers(1);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    peers.Scene(0)->GameMode(true);
    float treasury = 0.0f;
    const auto castle = [] { return Game::ProductionEntityOfId(TOWN_CASTLE); };
    peers.Run(3, 100, [&](int quant) {
        if (quant != 1) return;
        peers.With(0, [&] {
            // The seller is added before any order is made. A failed assertion here leaves only
            // the lambda, not the test.
            ASSERT_NE(castle()->ExtenderCreate("entity_seller"), nullptr) << "the castle sells buildings";
            // Read before all three orders, so that money taken by either of the first two would
            // show in the final sum.
            treasury = RedHere().Get(TreasureKeeper::MONEY);
            // Not finite, then a purse of no one: nothing is bought.
            Game::Ui::BuildingUserAction nowhere(eTag("tavern"), Vec3(NAN, 40.0f, 0.0f), castle(), RedHere().GetId());
            Game::ApplyUserAction(nowhere);
            Game::Ui::BuildingUserAction unpaid(eTag("tavern"), Vec3(40.0f, 40.0f, 0.0f), castle(), 9999);
            Game::ApplyUserAction(unpaid);
            // The height of 99 is deliberately wrong: the building must end up at the land's
            // altitude, not at the height given.
            Game::Ui::BuildingUserAction buy(eTag("tavern"), Vec3(40.0f, 40.0f, 99.0f), castle(), RedHere().GetId());
            Game::ApplyUserAction(buy);
        });
    });
    peers.With(0, [&] {
        const Game::Trading::EntitySeller& seller = *Game::Trading::GetEntitySeller(castle());
        EXPECT_EQ(seller.CountQueuedOrders(eTag("tavern"), 1), 0) << "a building takes no production time";
        // The doubled price of 600 is for a single building, so a first tavern would cost 300.
        EXPECT_EQ(RedHere().Get(TreasureKeeper::MONEY), treasury - 600.0f)
            << "one of three bought; the second tavern of red costs twice the first";
        const xEntity::eEntity* placed = nullptr;
        // The town already has a tavern, so the name is not enough and the position decides. Exact
        // comparison works because 40 has an exact float value and is passed on unchanged.
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity && !entity->Deleted() && xEntity::Name(entity) == "tavern" && entity->Position().x == 40.0f &&
                entity->Position().y == 40.0f)
                placed = entity;
        ASSERT_NE(placed, nullptr) << "placed at once";
        EXPECT_EQ(placed->Position().z, xScene::LandAltitude(40.0f, 40.0f)) << "on the ground";
    });
}

// A bought building is spawned as its definition stands. The sample's market starts at a tenth of
// its health: it is under construction, and finished (7000317, which the event log announces) only
// once its builders have brought it to full health (the trade town has no peasants, so the test
// does). A definition at full health gives a building that stands finished at once and is never
// announced as a construction.
TEST_F(ProductionCommandsTest, ABoughtBuildingIsUnderConstructionOnlyWhenItsDefinitionStartsBelowFullHealth) {
    // This is the definition itself, not a placed building: what is set on it decides how markets
    // bought later start.
    Game::Health* definition = Game::FindExtender<Game::Health>(xEntity::xRaw::eId("market").Entity());
    ASSERT_NE(definition, nullptr);
    const float start = definition->GetValue();
    ASSERT_FLOAT_EQ(start, 0.1f * definition->GetMax()) << "the sample's market starts at a tenth";
    struct Case {
        const char* name;
        float definitionStart;
        bool underConstruction;
    };
    for (const Case& c : {Case{"starts low", start, true}, Case{"starts whole", definition->GetMax(), false}}) {
        SCOPED_TRACE(c.name);
        // Set before the purchase, because the new building takes its health from the definition
        // when it is spawned.
        definition->SetValue(c.definitionStart);
        Loopback::ePeerScenes peers(1);
        ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
        peers.Scene(0)->GameMode(true);
        // Created after the load, so it records only what happens during the run.
        TestSupport::EventRecorder finished{Game::Building::EV_CONSTRUCTION_FINISHED};
        const auto castle = [] { return Game::ProductionEntityOfId(TOWN_CASTLE); };
        xEntity::eEntity* placed = nullptr;
        std::vector<int> finishedUnbuilt;
        peers.Run(8, 100, [&](int quant) {
            peers.With(0, [&] {
                if (quant == 1) {
                    ASSERT_NE(castle()->ExtenderCreate("entity_seller"), nullptr);
                    Game::Ui::BuildingUserAction buy(eTag("market"), Vec3(40.0f, 40.0f, 0.0f), castle(), RedHere().GetId());
                    Game::ApplyUserAction(buy);
                }
                if (quant != 5) return;
                for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
                    if (entity && !entity->Deleted() && xEntity::Name(entity) == "market") placed = entity;
                ASSERT_NE(placed, nullptr);
                const Game::Building* building = Game::Building::FromEntity(placed);
                const Game::Health* health = Game::FindExtender<Game::Health>(placed);
                ASSERT_TRUE(building && health);
                EXPECT_EQ(building->IsBuilding(), c.underConstruction);
                EXPECT_FLOAT_EQ(health->GetValue(), c.definitionStart) << "as its definition starts";
                // Copied before the health is raised below, since raising it is what finishes the
                // construction. Taken afterwards, the copy could not tell an early announcement
                // from the right one.
                finishedUnbuilt = finished.received;
                // What its builders do, at once.
                Game::FindExtender<Game::Health>(placed)->SetValue(health->GetMax());
            });
        });
        // The definition outlives this case's scene, so its own value is put back for whatever
        // uses it next.
        definition->SetValue(start);
        EXPECT_TRUE(finishedUnbuilt.empty()) << "not finished while it is being built";
        // Checked again because the assertion inside the callback ends only the callback, and
        // placed is dereferenced next.
        ASSERT_NE(placed, nullptr);
        EXPECT_TRUE(Game::Building::FromEntity(placed)->IsBuilt());
        // The full-health case has its health set too, and must still announce nothing.
        EXPECT_EQ(finished.received, c.underConstruction ? std::vector<int>{Game::Building::EV_CONSTRUCTION_FINISHED} : std::vector<int>{})
            << "a construction is finished once, when whole";
    }
}

TEST_F(ProductionCommandsTest, APlaceholderOnTheIssuingPeerKeepsThePeersInStep) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    xEntity::eEntity* placeholder = nullptr;
    const auto report = peers.Run(6, 100, [&](int quant) {
        if (quant != 1) return;
        // What the building control shows on a confirmed click while the purchase travels.
        peers.With(1, [&] {
            // Made on peer 1 alone and outside any command, so the two scenes now differ by one
            // entity which the comparison must not count.
            placeholder = Game::CreateBuildingPlaceholder(xEntity::xRaw::eId("tavern"));
            const Vec3 at(40.0f, 40.0f, 0.0f);
            if (placeholder) placeholder->SetPlacement(&at, nullptr);
        });
    });
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->Local()) << "seen on the issuing peer only";
    EXPECT_EQ(report.firstDifference, -1) << "no shared draw, id or stored state: " << report.detail;
}

// Each command is stored, loaded into a default-constructed copy and stored again, so a field that
// Save or Load leaves out shows up as a difference.
TEST_F(ProductionCommandsTest, CommandsKeepTheirFieldsOnTheWire) {
    Game::Ui::DeleteProductionRequestUserAction cancel(4, "uid-1");
    Game::Ui::DeleteProductionRequestUserAction copy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(cancel, copy, [](auto& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](auto& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    Game::Ui::BuyTmpActionUserAction shot(4, eTag("test_shot"), 7, true);
    Game::Ui::BuyTmpActionUserAction shotCopy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(shot, shotCopy, [](auto& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](auto& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    // The uid is not passed in but made by the constructor, so the copy can match only if it
    // travelled with the command.
    EXPECT_EQ(shotCopy.Uid(), shot.Uid());
    // No scene is loaded in this test, so the building commands are constructed with a null
    // entity.
    Game::Ui::BuildingUserAction build(eTag("tavern"), Vec3(1.5f, 2.5f, 0.0f), nullptr, 3);
    Game::Ui::BuildingUserAction buildCopy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(build, buildCopy, [](auto& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](auto& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    Game::Ui::MakeUpgradeAction upgrade(nullptr);
    Game::Ui::MakeUpgradeAction upgradeCopy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(upgrade, upgradeCopy, [](auto& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](auto& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    EXPECT_EQ(shot.Uid().size(), 36u);
}

}  // namespace
