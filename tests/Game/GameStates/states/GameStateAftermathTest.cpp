// The after-match state of a single mission: it waits for the next tick, then closes the in-game
// window and shows the result; leaving before that tick opens nothing; the credits' way back
// reopens the window (with the after-credits video, where videos play). From the result on the
// game is over: every way to save it is refused and writes nothing.
#include "Game/GameStates/states/GameStateAftermath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/gui/interface/windows/MissionSaveWindow.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/video/Video.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Repository.h"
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

// The folders of the active profile's single saves on the disk.
std::vector<std::string> SaveFolders() {
    std::vector<std::string> folders;
    const std::filesystem::path singles = xIo::xRepository::File(Game::SaveLoad::ActiveSaves()->SinglesFolder());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(singles, error)) folders.push_back(entry.path().filename());
    return folders;
}

TEST_F(GameStateAftermathTest, FromTheResultOnEveryWayToSaveIsRefusedAndWritesNothing) {
    ASSERT_TRUE(Game::SaveLoad::SaveGame("before", Game::SaveLoad::SAVE_METHOD_NAMED)) << "the running game saves";
    ASSERT_EQ(SaveFolders(), std::vector<std::string>{"save0"});
    Lost();
    xConsole::eCapture console;
    // At once, before the after-match's window opens, and after it.
    EXPECT_FALSE(Game::SaveLoad::SaveGame("at_once", Game::SaveLoad::SAVE_METHOD_NAMED));
    Tick();
    xConsole::ExecString("zqSaveGame console");
    EXPECT_FALSE(Game::SaveLoad::QuickSave());
    EXPECT_FALSE(Game::SaveLoad::AutoSave());
    Game::Ui::MissionSaveWindow& window = *Game::Ui::MissionSaveWindow::Instance();
    ASSERT_TRUE(window.Show());
    window.SetChildText(Game::Ui::MissionSaveWindow::kNameEdit, "window");
    window.SaveNow();
    // The refused saves' names, the quick and automatic ones without their time stamps.
    std::vector<std::string> refused;
    for (const std::string& line : console.Lines()) {
        const std::string prefix = "Cannot save game ", suffix = ": the mission is over";
        if (!line.starts_with(prefix) || !line.ends_with(suffix)) continue;
        const std::string name = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
        refused.push_back(name.substr(0, name.find('-')));
    }
    EXPECT_EQ(refused, (std::vector<std::string>{"at_once", "console", "QuickSave", "AutoSave", "window"}))
        << ::testing::PrintToString(console.Lines());
    EXPECT_EQ(SaveFolders(), std::vector<std::string>{"save0"}) << "nothing written, not even a staging folder";
    ASSERT_EQ(Game::SaveLoad::ActiveSaves()->size(), 1u);
    EXPECT_TRUE(Game::SaveLoad::MissionOver());
}

}  // namespace
}  // namespace GameStatesTest
