// The pauser of the game windows: a single game's world stops while a pauser holds its pause;
// without a scene the mark still follows; a multiplayer game is never paused by one peer.
#include "Game/gui/interface/windows/GamePauser.h"

#include <gtest/gtest.h>

#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

class GamePauserTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xScene::Close();
    }
    Game::Ui::GamePauser pauser{"OPTIONS"};
};

TEST_F(GamePauserTest, WithoutASceneTheMarkFollowsPauseAndResume) {
    xScene::Close();
    pauser.Pause();
    EXPECT_TRUE(pauser.IsPaused());
    pauser.Resume();
    EXPECT_FALSE(pauser.IsPaused());
}

TEST_F(GamePauserTest, EachRequesterEndsOnlyItsOwnPauseAndMultiplayerIsNeverPaused) {
    xScene::RegisterScene();
    xScene::Close();
    new xScene::eScene(true);
    xScene::eQuantControl* control = xScene::eQuantControl::Get();
    ASSERT_NE(control, nullptr);
    Game::Ui::GamePauser other{"QUEST_LOG"};
    pauser.Pause();
    other.Pause();
    pauser.Resume();
    EXPECT_TRUE(control->Paused()) << "the quest log still holds its pause";
    other.Resume();
    EXPECT_FALSE(control->Paused());

    Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
    pauser.Pause();
    EXPECT_FALSE(pauser.IsPaused());
    EXPECT_FALSE(control->Paused());
}

}  // namespace
