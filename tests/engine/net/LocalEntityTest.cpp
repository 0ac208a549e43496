// Entities that one peer alone sees (a splash, a flag preview): ids of the local range, draws from
// the local generator, nothing stored - the peers stay equal.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"
#include "engine/net/SampleScenes.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

// Draws from the generator game code draws from, on spawn, every quant and on deletion.
class Wobble : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "wobble"; }
    eResource* NewObject(unsigned long) const override { return new Wobble; }
    void OnNotify(xEntity::eNotify& n) override {
        if (n.Code() == xEntity::NC_Attach::ID) {
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Destroy::ID);
        }
        if (n.Code() != xEntity::NC_Attach::ID) xRnd::randomizer->Rand(100);
    }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry("wobble", []() -> xEntity::eExtender* { return new Wobble; });
        return entry;
    }
};

class LocalEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(NetTest::StartSampleScenes()) << "TARVANE_SAMPLE_DATA is not set";
        xEntity::RegisterExtender(Wobble::Entry());
        auto def = xIo::xSdl::eReader::FromText("{extenders {\"wobble\"}}", "/entity/fx/splash.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("splash"), def);
        Loopback::Reset();
        xRnd::Reset();
        xRnd::synced.SetState(20240601);
    }
    void TearDown() override {
        Loopback::Reset();
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xRnd::Reset();
        xIo::xRepository::Reset();
    }
};

TEST_F(LocalEntityTest, ALocalEntityOnOnePeerLeavesThePeersEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    xEntity::eEntity* splash = nullptr;
    const uint32_t localBefore = xRnd::std.Counter();
    peers.With(0, [&] { splash = xEntity::eSpawn(xEntity::xRaw::eId("splash")).Local().Position({30, 30, 0}); });
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Local());
    EXPECT_FALSE(splash->Storeable());
    EXPECT_TRUE(xEntity::eWorld::LocalId(splash->Id().Value()));
    EXPECT_GT(xRnd::std.Counter(), localBefore) << "its spawn drew from the local generator";

    const auto report = peers.Run(20, 16, [&](int quant) {
        if (quant == 10) peers.With(0, [&] { xEntity::Delete(splash); });
    });
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    EXPECT_GE(xRnd::std.Counter(), localBefore + 12) << "spawn, ten quanta and the deletion drew locally";
    // A shared entity made afterwards takes the same id on both peers.
    unsigned short ids[2] = {0, 0};
    for (int peer : {0, 1}) peers.With(peer, [&] { ids[peer] = xEntity::eSpawn(xEntity::xRaw::eId("splash")).Entity()->Id().Value(); });
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_FALSE(xEntity::eWorld::LocalId(ids[0]));
}

TEST_F(LocalEntityTest, TheSharedWorldNeverTakesALocalId) {
    xEntity::eWorld world;
    xEntity::eWorld::SetCurrent(&world);
    world.SetNextId(xEntity::eWorld::LOCAL_FIRST - 1);
    xEntity::eEntity* last = xEntity::eSpawn(xEntity::xRaw::eId("splash"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Id().Value(), xEntity::eWorld::LOCAL_FIRST - 1);
    xEntity::eEntity* wrapped = xEntity::eSpawn(xEntity::xRaw::eId("splash"));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->Id().Value(), 0) << "wraps below the local range";
    EXPECT_EQ(xEntity::eSpawn(xEntity::xRaw::eId("splash")).Id(xEntity::eWorld::LOCAL_FIRST + 3).Entity(), nullptr)
        << "a shared entity may not take a local id";
    xEntity::eEntity* local = xEntity::eSpawn(xEntity::xRaw::eId("splash")).Local();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Id().Value(), xEntity::eWorld::LOCAL_FIRST);
    xEntity::eWorld::SetCurrent(nullptr);
}

}  // namespace
