// Two loopback peers play the sample town from one seed: on each, a wounded warrior buys a stay
// and an axe at the tavern; the stay heals him and both goods are handed over in the same quant
// on both peers, which stay equal throughout (deliveries draw nothing).
#include <gtest/gtest.h>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityTrading/BuyRest.h"
#include "Game/EntityTrading/BuyWeaponOrderCallback.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Unit.h"
#include "TradingFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using namespace Game::Trading;

class GoodsLockStepTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        Game::RegisterInventoryItems();
        Game::RegisterItemCollections();
        xRnd::Reset();
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        xRnd::Reset();
        TradingFixture::TearDown();
    }
    // On the peer: a warrior at a tenth of his health buys a stay and an axe at the first tavern.
    static void Shop(Loopback::ePeerScenes& peers, int peer) {
        peers.With(peer, [&] {
            xEntity::eEntity* tavern = peers.Scene(peer)->FindEntity(eEntityObjectId(2));
            xEntity::eEntity* hero = xEntity::eSpawn(xEntity::xRaw::eId("hero_warrior")).World(&peers.Scene(peer)->World());
            Game::Health* health = Game::FindExtender<Game::Health>(hero);
            health->SetValue(health->GetMax() / 10.0f);
            ASSERT_TRUE(BuyRest(hero, tavern));
            GetEntitySeller(tavern)->MakeTradeOrder(eTag("axe1"), CT_WEAPON, Game::Unit::GetPersonalCashCard(hero)->Keeper(),
                                                    BuyWeaponOrderCallback(hero), hero);
        });
    }
};

TEST_F(GoodsLockStepTest, TwoPeersHandTheGoodsOverAlike) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(34, 1000, [&](int quant) {
        if (quant != 1) return;
        for (int peer = 0; peer < 2; ++peer) Shop(peers, peer);
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        peers.With(peer, [&] {
            const xEntity::eEntity* tavern = peers.Scene(peer)->FindEntity(eEntityObjectId(2));
            EXPECT_TRUE(GetEntitySeller(tavern)->GetQueue(CT_REST).empty()) << "the stay is over";
            int armed = 0;
            for (const xEntity::eEntity* e : peers.Scene(peer)->Entities()) {
                if (!e || e->RawId().Text() != "hero_warrior") continue;
                const Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(e);
                armed += inventory && inventory->GetWeapon() && inventory->GetWeapon()->GetItemName() == "axe1";
                EXPECT_EQ(Game::FindExtender<Game::Health>(e)->GetValue(), Game::FindExtender<Game::Health>(e)->GetMax());
            }
            EXPECT_EQ(armed, 1);
        });
    }
    EXPECT_EQ(peers.DrawCounter(1), peers.DrawCounter(0));
}

}  // namespace
