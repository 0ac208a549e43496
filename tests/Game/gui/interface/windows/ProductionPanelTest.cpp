// The production panel of the main game window: what the linked building shows of the commands
// this peer sent and that have not executed yet (pending rows, hidden cancels), the four-request
// limit and the one-invention rule, the bookkeeping dropped with the scene, and the countdown a
// caravan post shows instead of a queue.
#include "Game/gui/interface/windows/ProductionPanel.h"

#include <gtest/gtest.h>

#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"

namespace {

using Game::Ui::ProductionPanel;

// Tests what the production panel shows for the building linked to it. In the first fixture a
// plain entity stands in for a building, and rows are added and cancelled by building id and
// request uid, as if commands had been sent but not yet executed. The second uses real spawners
// and a hand-set clock to check the countdown of a caravan post, which is brought up to date by
// frame events. Both need the game window open before a building is set.
class ProductionPanelTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        // Installed definitions can outlast a test, so the stub is installed only if an earlier
        // test has not done so.
        if (!xEntity::xRaw::Definition(xEntity::xRaw::eId("forge_stub"))) {
            auto reader = xIo::xSdl::eReader::FromText("{}", "forge_stub.def");
            xEntity::xRaw::Install(xEntity::xRaw::eId("forge_stub"), reader);
        }
        // The entity goes into the running scene's world, and its actor id is what the pending
        // rows are filed under.
        forge = xEntity::eSpawn(xEntity::xRaw::eId("forge_stub")).World(&xScene::eScene::the->World());
        ASSERT_NE(forge, nullptr);
        Panel().SetBuilding(forge);
    }
    static ProductionPanel& Panel() { return Window().GetProductionPanel(); }
    int Id() const { return forge->ActorId(); }
    // Adds a row for the linked building as if this peer had just sent the command. The tests use
    // type 0 for heroes and type 1 for inventions, and the image name comes from the row's name,
    // so "hero_warrior" gives "IMG_hero_warrior".
    void Pending(const std::string& uid, const std::string& name, int type) {
        Panel().AddPendingRow(Id(), uid, "IMG_" + name, name, 10.0f, type);
    }
    static bool PanelShown() { return Property(Game::Ui::MainGameWindow::kWindowName, ProductionPanel::kPanelName, "visible").GetBool(); }

    xEntity::eEntity* forge = nullptr;
};

TEST_F(ProductionPanelTest, APendingRowAloneShowsItsImageWithAnEmptyBar) {
    EXPECT_FALSE(Panel().IsVisible()) << "nothing produced, nothing pending";
    Pending("u1", "hero_warrior", 0);
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(PanelShown());
    // With nothing in production, the first pending row takes the current place. Its image is
    // shown at once, but the bar stays at 0 because the command has not executed.
    EXPECT_EQ(WindowText("img_product"), "IMG_hero_warrior");
    EXPECT_EQ(Property(Game::Ui::MainGameWindow::kWindowName, Game::Ui::MainGameWindow::kWindowName, "bar_production_value").GetInt(), 0);
    EXPECT_TRUE(Panel().ListedRows().empty()) << "the current row is not listed";
    Pending("u2", "hero_paladin", 0);
    // u1 holds the current place, so the list starts with the second request.
    ASSERT_EQ(Panel().ListedRows().size(), 1u);
    EXPECT_EQ(Panel().ListedRows()[0].uid, "u2");
}

TEST_F(ProductionPanelTest, FourRequestsFillTheBuildingAndACancelMakesRoomAtOnce) {
    for (const char* uid : {"a", "b", "c", "d"}) Pending(uid, std::string("hero_") + uid, 0);
    EXPECT_FALSE(Panel().CanAddRequest());
    // The limit is kept inside AddPendingRow itself: with four rows present the fifth is dropped
    // without an error, and only the lookup shows it.
    Pending("e", "hero_e", 0);
    EXPECT_EQ(Panel().FindPendingRow(Id(), "e"), nullptr) << "a fifth is refused";

    Panel().RemovePendingRow(Id(), "b", false);  // a cancel sent
    // Sending a cancel removes the row and marks its uid as hidden, so the building counts three
    // requests and takes a new one without waiting for the cancel to execute.
    EXPECT_TRUE(Panel().IsHidden(Id(), "b"));
    EXPECT_TRUE(Panel().CanAddRequest());
    for (const auto& row : Panel().ListedRows()) EXPECT_NE(row.uid, "b");
    // Lifts the hidden mark once it has done its work. Without this the uid would stay hidden for
    // this building.
    Panel().ShowRequestAgain(Id(), "b");  // the cancel executed
    EXPECT_FALSE(Panel().IsHidden(Id(), "b"));
}

TEST_F(ProductionPanelTest, AnInventionIsQueuedOnceWhateverItsCase) {
    Pending("i1", "Forge", 1);
    EXPECT_FALSE(Panel().CanQueueInvention("forge"));
    // The rule is enforced when a row is added, not only when CanQueueInvention is asked: "forge"
    // counts as the queued "Forge", so i2 gets no row.
    Pending("i2", "forge", 1);
    EXPECT_EQ(Panel().FindPendingRow(Id(), "i2"), nullptr);
    EXPECT_TRUE(Panel().CanQueueInvention("strong_ale"));
}

TEST_F(ProductionPanelTest, TheSceneClosingDropsTheBookkeeping) {
    Pending("u1", "hero_warrior", 0);
    // No row was ever added for u0, yet cancelling it still leaves a hidden mark. This gives the
    // scene's closing both kinds of record to drop.
    Panel().RemovePendingRow(Id(), "u0", false);
    eEvent(ProductionPanel::EV_SCENE_CLOSED).Send();
    EXPECT_EQ(Panel().FindPendingRow(Id(), "u1"), nullptr);
    EXPECT_FALSE(Panel().IsHidden(Id(), "u0")) << "ids are given again in the next scene";
}

TEST_F(ProductionPanelTest, ReleasingHidesThePanel) {
    Pending("u1", "hero_warrior", 0);
    Panel().Release();
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_FALSE(PanelShown());
    // -1 means that no building is linked. Releasing ends only the link and the display, so the
    // building's pending row is still found below.
    EXPECT_EQ(Panel().GetShownBuildingId(), -1);
    EXPECT_NE(Panel().FindPendingRow(Id(), "u1"), nullptr) << "pending rows are kept by building";
}

// A red trading post whose spawner sends caravans every ten seconds, and look-alikes that are no
// caravan post.
class CaravanCountdownTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::RegisterSpawn();
        Define("caravan", R"({extenders {"entitynationality"} {"entityclasses" "unit"}})");
        Define("peasant", R"({extenders {"entitynationality"} {"entityclasses" "unit"}})");
        // Shared by all the posts, so that each look-alike differs from the real one in one
        // respect: mixed_post also sends peasants, bare_post has no spawner, and caravan_market
        // has another class.
        const std::string building = R"({"building"} {"entitynationality"} {"health" {value_new {max 100.0}}})";
        const std::string caravans = R"({"entityspawner" {seccrowdperiod 10.0 10.0} {crowdmembership "caravan"}})";
        Define("caravan_post", "{extenders " + building + R"( {"entityclasses" "tradepost"} )" + caravans + "}");
        Define("mixed_post", "{extenders " + building + R"( {"entityclasses" "tradepost"}
                                {"entityspawner" {crowdmembership "caravan" "peasant"}}})");
        Define("bare_post", "{extenders " + building + R"( {"entityclasses" "tradepost"}})");
        Define("caravan_market", "{extenders " + building + R"( {"entityclasses" "market"} )" + caravans + "}");
        // Starts the clock at a known time other than zero, so the countdown has to measure from
        // the timer's start and not from zero. The clock is static, which is why TearDown resets
        // it.
        eQuantImpl::current = 5000;
        ASSERT_TRUE(Window().OpenInGame());
        post = Place("caravan_post", "red");
        spawner = Game::EntitySpawner::FromEntity(post);
        ASSERT_NE(spawner, nullptr);
    }
    void TearDown() override {
        eQuantImpl::Reset();
        LordsFixture::TearDown();
    }
    static ProductionPanel& Panel() { return Window().GetProductionPanel(); }
    static int Bar() { return Property(Game::Ui::MainGameWindow::kWindowName, Game::Ui::MainGameWindow::kWindowName, "bar_production_value").GetInt(); }
    // The panel follows the spawner and the clock only on this event, so a test must send it after
    // changing either one.
    static void Frame() { eEvent(ProductionPanel::EV_FRAME).Send(); }

    xEntity::eEntity* post = nullptr;
    Game::EntitySpawner* spawner = nullptr;
};

TEST_F(CaravanCountdownTest, OnlyAnEnabledTradingPostSendingNothingButCaravansIsACaravanPost) {
    EXPECT_TRUE(Game::Ui::IsCaravanPost(post));
    EXPECT_FALSE(Game::Ui::IsCaravanPost(nullptr));
    for (const char* other : {"mixed_post", "bare_post", "caravan_market"})
        EXPECT_FALSE(Game::Ui::IsCaravanPost(Place(other, "red"))) << other;
    // The post's definition is unchanged here. Switching off its spawner is enough to stop it
    // counting as a caravan post.
    spawner->SetEnabled(false);
    EXPECT_FALSE(Game::Ui::IsCaravanPost(post)) << "a switched-off spawner sends nothing";
}

TEST_F(CaravanCountdownTest, TheBarFillsTowardsTheNextCaravanAndStaysWithinZeroAndAHundred) {
    Panel().SetBuilding(post);
    EXPECT_TRUE(Panel().IsVisible());
    // The bar stays empty until the spawner's timer has been started, even though the panel is
    // already visible.
    EXPECT_EQ(Bar(), 0) << "no caravan planned yet";
    EXPECT_FALSE(Property(Game::Ui::MainGameWindow::kWindowName, "prodline", "visible").GetBool());

    // The shortest and longest periods are both 10.0, so there is no spread and the due time is
    // exact.
    spawner->RestartCrowdTimer();  // due in exactly ten seconds
    const uint32_t start = eQuantImpl::current;
    struct Case {
        uint32_t elapsedMs;
        int percent;
    };
    // The percentage is cut, not rounded, and then capped: 9999 of 10000 ms is 99.99 and shows 99,
    // while 12000 ms would be 120 and shows 100.
    for (const Case& c : {Case{0, 0}, Case{2500, 25}, Case{9999, 99}, Case{10000, 100}, Case{12000, 100}}) {
        eQuantImpl::current = start + c.elapsedMs;
        Frame();
        EXPECT_EQ(Bar(), c.percent) << c.elapsedMs << " ms";
    }

    // The bar is measured against the shortest period. At zero there is nothing to divide by, so
    // it must read 0 even though the caravan is overdue.
    spawner->SetCrowdPeriod(0.0f, 10.0f);
    Frame();
    EXPECT_EQ(Bar(), 0) << "no shortest period to measure against";
}

TEST_F(CaravanCountdownTest, ASwitchedOffSpawnerHidesThePanelAtTheNextFrame) {
    Panel().SetBuilding(post);
    EXPECT_TRUE(Panel().IsVisible());
    spawner->SetEnabled(false);
    // The linked building is checked again at each frame, so the panel goes without a new
    // SetBuilding call.
    Frame();
    EXPECT_FALSE(Panel().IsVisible());
}

}  // namespace
