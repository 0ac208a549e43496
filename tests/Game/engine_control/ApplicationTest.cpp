// The application object as the owner of the infrequent-update manager.
#include "Game/engine_control/Application.h"

#include <gtest/gtest.h>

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

}  // namespace
