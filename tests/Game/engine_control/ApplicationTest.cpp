// The application object as the owner of the infrequent-update manager.
#include "Game/engine_control/Application.h"

#include <gtest/gtest.h>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"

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

}  // namespace
