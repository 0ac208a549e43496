// The after-match state of a single mission: it waits for the next tick, then closes the in-game
// window and shows the result; leaving before that tick opens nothing; the credits' way back
// reopens the window (with the after-credits video, where videos play).
#include "Game/GameStates/states/GameStateAftermath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/video/Video.h"
#include "engine/scene/SceneEvents.h"

namespace GameStatesTest {
namespace {

using namespace GameStates;
using Game::Ui::AftermathWindow;

class GameStateAftermathTest : public GameStateTree {
protected:
    void SetUp() override {
        GameStateTree::SetUp();
        StartToMainMenu();
        Send(evSingleGame);
        LoadMission("single_missions/sample:sample");
        Tick();
        Tick();
        ASSERT_EQ(Active(), std::string(kSingle) + "GameStateLevel");
    }
    void TearDown() override {
        if (Game::Ui::Video::IsPlaying()) Game::Ui::Video::StopCurrent();
        GameStateTree::TearDown();
    }
    static void Lost() { evAftermath.Send(std::make_unique<xScene::eIntEventData>(1)); }
};

TEST_F(GameStateAftermathTest, TheResultIsShownOnTheFirstTickAfterTheEvent) {
    Lost();
    ASSERT_EQ(Active(), std::string(kSingle) + "GameStateAftermath");
    EXPECT_FALSE(IsOpen(AftermathWindow::kWindowName)) << "nothing before the tick";
    Tick();
    EXPECT_TRUE(IsOpen(AftermathWindow::kWindowName));
    EXPECT_FALSE(IsOpen(Game::Ui::MainGameWindow::kWindowName));
    EXPECT_EQ(AftermathWindow::Instance()->Lost(), 1);
    Tick();
    Send(evDone);
    EXPECT_EQ(Active(), std::string(kSingle) + "GameStateUnloadLevel");
}

TEST_F(GameStateAftermathTest, LeavingBeforeTheTickOpensNothing) {
    Lost();
    Send(evDone);
    Tick();
    EXPECT_FALSE(IsOpen(AftermathWindow::kWindowName));
}

TEST_F(GameStateAftermathTest, BackFromTheCreditsTheWindowReopensWithTheAfterCreditsVideo) {
    GameStateAftermath state("aftermath");
    eEvent back(evBackToMainMenu.id);
    ASSERT_TRUE(state.OnActivate(back));
    EXPECT_TRUE(state.Pending());
    EXPECT_FALSE(state.ReceiveEvent(back)) << "only the tick does the work";
    EXPECT_FALSE(state.ReceiveEvent(eEvent(EVENT_QUANT)));
    EXPECT_FALSE(state.Pending());
    EXPECT_TRUE(IsOpen(AftermathWindow::kWindowName));
    state.OnDeactivate();
}

}  // namespace
}  // namespace GameStatesTest
