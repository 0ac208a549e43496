// The application object as the owner of the infrequent-update manager, the campaigns manager
// and the units' tables.
#include "Game/engine_control/Application.h"

#include <gtest/gtest.h>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"

namespace {

TEST(ApplicationTest, InitCreatesTheInfrequentUpdateManagerAndReplacesAnEarlierOne) {
    Game::Application& app = Game::Application::Instance();
    EXPECT_EQ(&app, &Game::Application::Instance());
    app.Init();
    Game::InfrequentQuantManager* first = app.GetInfrequentQuantManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Game::InfrequentQuantManager::Instance(), first);
    app.Init();
    EXPECT_NE(app.GetInfrequentQuantManager(), nullptr);
    EXPECT_EQ(Game::InfrequentQuantManager::Instance(), app.GetInfrequentQuantManager());
    app.Done();
}

TEST(ApplicationTest, TheManagerGoesWithTheApplication) {
    {
        Game::Application app;
        app.Init();
        EXPECT_EQ(Game::InfrequentQuantManager::Instance(), app.GetInfrequentQuantManager());
        app.Done();
    }
    EXPECT_EQ(Game::InfrequentQuantManager::Instance(), nullptr);
}

TEST(ApplicationTest, InitCreatesAnEmptyCampaignsManager) {
    Game::Application app;
    EXPECT_EQ(app.GetCampaignsManager(), nullptr);
    app.Init();
    const Game::CampaignsManager* manager = app.GetCampaignsManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->CampaignCount(), 0);
    EXPECT_EQ(manager->data.currentCampaign, -1);
    EXPECT_TRUE(manager->data.currentMission.IsEmpty());
    app.Done();
}

TEST(ApplicationTest, InitCreatesTheUnitsEmptyTablesAndTheyGoWithTheApplication) {
    {
        Game::Application app;
        app.Init();
        ASSERT_NE(app.GetUnitActionsDB(), nullptr);
        ASSERT_NE(app.GetRPGParamsDB(), nullptr);
        EXPECT_EQ(app.GetUnitActionsDB()->Count(), 0);
        EXPECT_EQ(app.GetRPGParamsDB()->Count(), 0);
        EXPECT_EQ(Game::UnitActions::ActionsDB::Instance(), app.GetUnitActionsDB());
        EXPECT_EQ(Game::RPGParamsDB::Instance(), app.GetRPGParamsDB());
        app.Done();
    }
    EXPECT_EQ(Game::UnitActions::ActionsDB::Instance(), nullptr);
    EXPECT_EQ(Game::RPGParamsDB::Instance(), nullptr);
}

}  // namespace
