// The production commands on two loopback peers of the sample town: a recruit issued on peer 1
// reserves there only, pays alike on both and becomes a request and a hero; a cancel gives the
// money back; a sender who does not play the tavern's kingdom is refused on both.
#include "Game/EntityTrading/Management/ProductionUserActions.h"

#include <gtest/gtest.h>

#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "TradingFixture.h"
#include "engine/core/Random.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "support/EventRecorder.h"
#include "support/SdlRoundTrip.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using Game::TreasureKeeper;

constexpr int TOWN_TAVERN = 2;

class ProductionCommandsTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        xRnd::Reset();
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        Loopback::SetLocalPeer(0);
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xRnd::Reset();
        TradingFixture::TearDown();
    }
    static Game::Kingdom& RedHere() { return *Game::Kingdoms::Get()->FindKingdomByName("red"); }
    static void StartMultiplayer() { Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr); }
    static void Recruit() {
        Game::Ui::RecruitHeroUserAction recruit(TOWN_TAVERN, eTag("hero_warrior"), RedHere().GetId());
        Game::ApplyUserAction(recruit);
    }
    static int Heroes(Loopback::ePeerScenes& peers, int peer) {
        int count = 0;
        for (const xEntity::eEntity* e : peers.Scene(peer)->Entities()) count += e && e->RawId().Text() == "hero_warrior";
        return count;
    }
};

TEST_F(ProductionCommandsTest, ARecruitReservesOnItsPeerPaysAlikeAndBringsTheHero) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    int heroesBefore = 0;
    float treasury = 0.0f, spendableIssued = 0.0f, spendableOther = 0.0f;
    std::vector<int> added;
    const auto report = peers.Run(16, 1000, [&](int quant) {
        if (quant == 0) {
            heroesBefore = Heroes(peers, 0);
            peers.With(0, [&] { treasury = RedHere().Get(TreasureKeeper::MONEY); });
        }
        if (quant != 1) return;
        Loopback::SetLocalPeer(1);
        peers.With(1, [&] {
            const float before = RedHere().GetSpendableMoney(TreasureKeeper::MONEY);
            Recruit();
            spendableIssued = before - RedHere().GetSpendableMoney(TreasureKeeper::MONEY);
        });
        peers.With(0, [&] { spendableOther = RedHere().GetSpendableMoney(TreasureKeeper::MONEY) - RedHere().Get(TreasureKeeper::MONEY); });
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(spendableIssued, 100.0f) << "reserved on the issuing peer";
    EXPECT_EQ(spendableOther, 0.0f) << "nothing on the other";
    for (int peer = 0; peer < 2; ++peer) {
        peers.With(peer, [&] {
            EXPECT_EQ(RedHere().Get(TreasureKeeper::MONEY), treasury - 100.0f) << peer;
            EXPECT_EQ(RedHere().GetSpendableMoney(TreasureKeeper::MONEY), RedHere().Get(TreasureKeeper::MONEY)) << "the reservation is back";
            EXPECT_EQ(Game::GetProductionManager()->FindRequestsOfSeller(TOWN_TAVERN)->size(), 0u) << "retired";
        });
        EXPECT_EQ(Heroes(peers, peer), heroesBefore + 1) << peer;
    }
}

TEST_F(ProductionCommandsTest, AForgedSenderIsRefusedOnEveryPeer) {
    Loopback::SetLocalPeer(0);
    StartMultiplayer();
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town")));
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "blue");
    float treasury = 0.0f;
    const auto report = peers.Run(4, 1000, [&](int quant) {
        if (quant == 0) peers.With(0, [&] { treasury = RedHere().Get(TreasureKeeper::MONEY); });
        if (quant != 1) return;
        Loopback::SetLocalPeer(1);
        peers.With(1, [&] { Recruit(); });
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        peers.With(peer, [&] {
            EXPECT_EQ(RedHere().Get(TreasureKeeper::MONEY), treasury) << peer;
            const auto* queue = Game::GetProductionManager()->FindRequestsOfSeller(TOWN_TAVERN);
            EXPECT_TRUE(!queue || queue->empty()) << peer;
        });
    }
}

TEST_F(ProductionCommandsTest, CommandsKeepTheirFieldsOnTheWire) {
    Game::Ui::DeleteProductionRequestUserAction cancel(4, "uid-1");
    Game::Ui::DeleteProductionRequestUserAction copy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(cancel, copy, [](auto& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](auto& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    Game::Ui::BuyTmpActionUserAction shot(4, eTag("test_shot"), 7, true);
    Game::Ui::BuyTmpActionUserAction shotCopy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(shot, shotCopy, [](auto& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](auto& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    EXPECT_EQ(shotCopy.Uid(), shot.Uid());
    EXPECT_EQ(shot.Uid().size(), 36u);
}

}  // namespace
