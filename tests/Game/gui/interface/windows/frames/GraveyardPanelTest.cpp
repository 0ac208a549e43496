// The graveyard panel: it opens only on a building that raises the dead; it lists the kingdom's
// dead sorted by cost (an order that survives the timer) or by raw id; the resurrect button follows
// the player's gold against the price; a resurrection issued from it raises the hero, the list
// follows, the selection moves to the new last row, and an empty list closes the panel. A hero is
// ordered once until the order runs, from the panel or from the console.
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"
#include "Game/gui/interface/windows/frames/ResurrectHeroCommand.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/script/Console.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/UserActionFactory.h"

namespace {

using Game::Ui::GraveyardPanel;

class GraveyardPanelTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::Ui::RegisterRessurectHeroUserAction();
        Define("test_grave_yard", R"({extenders {"entitynationality"} {"entityclasses" "building"} {"building" {building_value 40.0}}
                                      {"grave_extender"}})");
        // A dead lord of level 1 costs half his hire price: 20.
        auto* hire = Game::Trading::CommodityUnit::Cast(
            Game::Trading::Shops::Get()->FindShop("hiring_hall")->GetPriceList(Game::Trading::CT_UNIT)->Add("dead_lord"));
        hire->SetEntityName("dead_lord");
        hire->CostParam().Set(Game::TreasureKeeper::FromGold(40.0f));
        ASSERT_TRUE(Window().OpenInGame());
        grave = Place("test_grave_yard", "red", Vec3(30.0f, 0.0f, 0.0f));
    }
    void TearDown() override {
        Game::Multiplayer::ActionQueue::Clear();
        Game::UnregisterUserAction(Game::Ui::RessurectHeroUserAction::NAME);
        LordsFixture::TearDown();
    }
    static GraveyardPanel& Panel() { return Window().GetGraveyardPanel(); }
    // A dead lord of red at that level, listed by the grave manager.
    static xEntity::eEntity* Dead(int level) {
        xEntity::eEntity* dead = Place("dead_lord", "red");
        Game::Level::SetLevel(xEntity::Extender<Game::Level>(dead), level);
        Game::GraveManager::Get()->AddDeadUnit(dead);
        return dead;
    }
    static bool ButtonActive() { return Property("GAME_WINDOW", GraveyardPanel::kResurrectButton, "active").GetBool(); }
    static std::vector<xEntity::eEntity*> Listed() {
        std::vector<xEntity::eEntity*> units;
        for (int i = 0; i < Panel().GetUnitCount(); ++i) units.push_back(Panel().GetUnit(i));
        return units;
    }
    xEntity::eEntity* grave = nullptr;
};

TEST_F(GraveyardPanelTest, ItOpensOnlyOnABuildingThatRaisesTheDead) {
    Dead(1);
    Panel().Open(Place("hall_lords", "red"));
    EXPECT_FALSE(Panel().IsOpen()) << "no grave extender";
    Panel().Open(nullptr);
    EXPECT_FALSE(Panel().IsOpen());
    Panel().Open(grave);
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().GetBuilding(), grave);
    EXPECT_EQ(Panel().GetUnitCount(), 1);
    EXPECT_TRUE(Property("GAME_WINDOW", GraveyardPanel::kComponentName, "visible").GetBool());
    Panel().OnBuildingRemoved(Place("hall_lords", "red"));
    EXPECT_TRUE(Panel().IsOpen()) << "another building's removal";
    Panel().OnBuildingRemoved(grave);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(Panel().GetBuilding(), nullptr);
}

TEST_F(GraveyardPanelTest, TheButtonIsActiveWithThePriceInGoldAndNotOneLess) {
    xEntity::eEntity* dead = Dead(1);
    ASSERT_EQ(Game::GraveManager::Get()->GetResurrectionCost(dead).Get(Game::TreasureKeeper::MONEY), 20.0f);
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 20.0f);
    Panel().Open(grave);
    EXPECT_EQ(Panel().GetHero(), dead);
    EXPECT_TRUE(ButtonActive());
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 19.0f);
    Panel().SelectHero(dead, false);
    EXPECT_FALSE(ButtonActive());
    Panel().SelectHero(nullptr, false);
    EXPECT_EQ(Panel().GetSelectedIndex(), -1);
}

TEST_F(GraveyardPanelTest, TheCostOrderSurvivesTheTimerAndTheRawIdOrderIsTheTypes) {
    xEntity::eEntity* dear = Dead(3);   // 40
    xEntity::eEntity* cheap = Dead(1);  // 20
    Panel().Open(grave);
    EXPECT_EQ(Panel().GetSortOrder(), GraveyardPanel::ByCost);
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{cheap, dear}));
    Panel().Refresh(GraveyardPanel::ByRawId);
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{dear, cheap})) << "equal types keep the record's order";
    Panel().Refresh(GraveyardPanel::ByCost);
    Panel().OnInfrequentQuant();
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{cheap, dear})) << "the timer keeps the cost order";
}

TEST_F(GraveyardPanelTest, AResurrectionFromThePanelRaisesTheHeroAndTheListFollows) {
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 500.0f);
    Dead(1);
    Dead(3);
    Panel().Open(grave);
    ASSERT_EQ(Panel().GetUnitCount(), 2);
    Panel().SelectHero(Panel().GetUnit(1), false);
    const ControlsListWrap list("GAME_WINDOW", GraveyardPanel::kListName, false);
    list.SelectItem(1, false);
    Panel().ResurrectSelected();
    Game::Multiplayer::ActionQueue::Flush();
    EXPECT_EQ(Game::GraveManager::Get()->GetDeadCount(red), 1) << "the hero rose";
    EXPECT_LT(Kingdom()->Get(Game::TreasureKeeper::MONEY), 500.0f) << "and was paid";
    EXPECT_EQ(Panel().GetUnitCount(), 1) << "the list follows";
    EXPECT_EQ(Panel().GetSelectedIndex(), 0) << "the selection moves to the new last row";
    ASSERT_TRUE(Panel().IsOpen());

    list.SelectItem(0, false);
    Panel().ResurrectSelected();
    Game::Multiplayer::ActionQueue::Flush();
    EXPECT_EQ(Game::GraveManager::Get()->GetDeadCount(red), 0);
    EXPECT_FALSE(Panel().IsOpen()) << "an empty list closes the panel";
}

// The order runs a step after it is issued: until then a second click or console command orders
// nothing (both would have been told as bought, and the second found the hero alive), the console
// saying so; once the order has run, refused or not, the hero may be ordered again.
TEST_F(GraveyardPanelTest, AHeroIsOrderedOnceUntilTheOrderRuns) {
    Game::Ui::RegisterResurrectHeroCommand();
    xEntity::eEntity* dead = Dead(1);
    Panel().Open(grave);
    ASSERT_EQ(Panel().GetUnitCount(), 1);
    const ControlsListWrap list("GAME_WINDOW", GraveyardPanel::kListName, false);
    list.SelectItem(0, false);
    Panel().ResurrectSelected();
    Panel().ResurrectSelected();
    EXPECT_EQ(Game::Multiplayer::ActionQueue::Size(), 1u) << "the second click ordered nothing";
    EXPECT_TRUE(Game::Ui::RessurectHeroUserAction::IsPending(dead->ActorId()));
    {
        xConsole::eCapture console;
        EXPECT_FALSE(xConsole::ExecString("zqResurrectHero dead_lord"));
        EXPECT_EQ(console.Text(), "zqResurrectHero: the resurrection of \"dead_lord\" is already ordered\n");
    }
    EXPECT_EQ(Game::Multiplayer::ActionQueue::Size(), 1u);

    // The order runs refused (the kingdom spent its gold meanwhile): the hero may be ordered again.
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 0.0f);
    Game::Multiplayer::ActionQueue::Flush();
    EXPECT_EQ(Game::GraveManager::Get()->GetDeadCount(red), 1);
    EXPECT_FALSE(Game::Ui::RessurectHeroUserAction::IsPending(dead->ActorId()));
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 500.0f);
    {
        xConsole::eCapture console;
        EXPECT_TRUE(xConsole::ExecString("zqResurrectHero dead_lord"));
        EXPECT_EQ(console.Text(), "zqResurrectHero: \"dead_lord\" ordered at test_grave_yard for 20 gold\n") << "ordered, not yet raised";
    }
    EXPECT_EQ(Game::GraveManager::Get()->GetDeadCount(red), 1) << "he rises when the order runs";
    Game::Multiplayer::ActionQueue::Flush();
    EXPECT_EQ(Game::GraveManager::Get()->GetDeadCount(red), 0);
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 480.0f) << "paid once";
}

}  // namespace
