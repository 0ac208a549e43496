// Orders to behaviours: their saved form with and without a target, items of older saves, a
// target that is gone, and values no order can hold.
#include "Game/AI/Behaviour/Order.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DebugCapture.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::AI::Order;

// Orders refer to their target by entity id, so each test needs a current world in which such ids
// can be looked up. The fixture makes a fresh one per test, with a single minimal definition to
// spawn targets from.
class OrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        xEntity::eWorld::SetCurrent(world.get());
        auto reader = xIo::xSdl::eReader::FromText("{radius 1.0}", "rock.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("rock"), reader);
    }
    void TearDown() override {
        // The teardown runs in the reverse order of SetUp: the world goes first, and only then the
        // definitions its rocks were made from.
        world.reset();
        xEntity::xRaw::ResetDefinitions();
    }
    // The caller chooses the id, which makes the saved target_id predictable: Rock(0x12) is
    // written as 0x0012.
    xEntity::eEntity* Rock(unsigned short id) { return xEntity::eSpawn(xEntity::xRaw::eId("rock")).Id(id).World(world.get()); }
    // Loads into an order that may already hold values, so a test can start from one order and see
    // what the text replaces.
    static void LoadFrom(Order& order, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/test.sav");
        order.Load(reader);
    }
    std::unique_ptr<xEntity::eWorld> world = std::make_unique<xEntity::eWorld>();
};

TEST_F(OrderTest, AnOrderComesBackEqualInEveryField) {
    xEntity::eEntity* castle = Rock(0x12);
    Order guard("ProtectEntityTask", castle, 10.0f, 12.5f);
    guard.SetPosition(Vec2(3.5f, -2.0f));
    // Starts with another id and no target, so equality at the end can only come from loading.
    Order loaded("WalkTask", "", false);
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(guard, loaded, [](Order& o, xIo::xSdl::eWriter& w) { o.Save(w); },
                                               [](Order& o, xIo::xSdl::eReader& r) { o.Load(r); }, &text));
    // The third constructor argument, 10, is saved as the internal radius and the fourth, 12.5, as
    // the external one, which is written first.
    EXPECT_EQ(text,
              "{id \"ProtectEntityTask\"}\n{path_name \"\"}\n{target_id 0x0012}\n{position 3.5 -2.0}\n"
              "{external_radius 12.5}\n{internal_radius 10.0}\n{isagressive false}\n");
    EXPECT_TRUE(loaded == guard);
    EXPECT_EQ(loaded.Target(), castle);

    Order walk("WaypointBoldTask", "patrol", true);
    Order back;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(walk, back, [](Order& o, xIo::xSdl::eWriter& w) { o.Save(w); },
                                               [](Order& o, xIo::xSdl::eReader& r) { o.Load(r); }, &text));
    EXPECT_EQ(text.find("target_id"), std::string::npos) << "no target, no id";
    EXPECT_TRUE(back == walk);
    // A null task name is accepted and becomes an empty id.
    EXPECT_EQ(Order(nullptr, nullptr).Id(), "");
}

// Items unknown to the order are skipped whole, nested groups included, and reading goes on: the
// id after {center ...} is still taken. Nothing in this world has id 0x0044, so the order loads
// with a null target and one warning instead of failing.
TEST_F(OrderTest, OlderItemsArePassedOverAndAMissingTargetIsWarnedAbout) {
    Order order("WalkTask", "", false);
    xDebug::eCapture reports;
    LoadFrom(order, "{center {x 1.0} {y {deep 2.0}}} {id \"AttackEntityTask\"} {target_id 0x0044} {extra 1}");
    EXPECT_EQ(order.Id(), "AttackEntityTask");
    EXPECT_EQ(order.Target(), nullptr);
    // This must stop the test when it fails, because the lines below index the first warning.
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "Attacker::Order: target entity not found.");
    EXPECT_EQ(reports.Warnings()[0].level, 1);
    EXPECT_EQ(reports.Warnings()[0].file, "ai/behaviour/StrategyData");
    EXPECT_EQ(reports.Warnings()[0].line, 132);

    // A link empties when its entity goes.
    xEntity::eEntity* rock = Rock(0x20);
    Order attack("AttackEntityTask", rock);
    xEntity::Delete(rock, 0);
    EXPECT_EQ(attack.Target(), nullptr);
}

// Not-a-number, a negative radius and an infinite one are each refused by an exception out of
// Load. A fresh order per text keeps the cases apart.
TEST_F(OrderTest, PositionsAndRadiiThatNoOrderHoldsAreRefused) {
    for (const char* bad : {"{position nan 1.0}", "{external_radius -1.0}", "{internal_radius inf}"}) {
        SCOPED_TRACE(bad);
        Order order;
        EXPECT_THROW(LoadFrom(order, bad), xIo::xSdl::EFormat);
    }
}

}  // namespace
