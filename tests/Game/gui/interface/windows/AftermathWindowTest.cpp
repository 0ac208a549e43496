// The aftermath window over a scene with the current player's kingdom "red" and the sample's
// campaigns: the result and the statistics it shows, what a campaign mission's end completes, the
// way on (evDone, the credits, the lords, the main menu in multiplayer) and the replay.
#include "Game/gui/interface/windows/AftermathWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "Game/gui/video/Video.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Desktop.h"

namespace {

using Game::Ui::AftermathWindow;

// Fixture for the aftermath tests. It puts one kingdom record and the profile "Alice" in place
// before each test, and records the events by which the window hands control on. Throughout the
// tests Open(0) stands for a won mission and Open(1) for a lost one.
class AftermathWindowTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        // The extender is registered before the base SetUp runs, so that the scene it prepares can
        // carry the statistic. The event sent afterwards needs that statistic to exist.
        Utility::RegisterSceneExtender<Game::GameStatistic>(1);
        MainGameWindowFixture::SetUp();
        eEvent(Game::GameStatistic::EV_KINGDOM_LOADED, new Game::KingdomEventData(Game::KingdomDescriptor(eTag("red"), true))).Send();
        // Tests index Records()[0] without checking, so the setup stops here unless the event made
        // exactly one record, the one of "red".
        ASSERT_EQ(Game::GameStatistic::Get()->Records().size(), 1u);
        Game::Ui::GetMultiplayerChatState().clear();
        Campaigns().LoadCampaignGraph();
        ASSERT_TRUE(Profiles().AddProfile("Alice"));
        // The videos play on the widget library's desktop.
        if (!xUi::Initialized()) xUi::Init();
        xRender::screen.SetWindow(1);
        Game::Ui::Video::ResetForTests();
        Game::Ui::Video::Register();
    }
    // The chat state and the video state are shared by the whole process, so they are reset here
    // as well as in SetUp. The widget library is shut down before the base fixture takes its own
    // part apart.
    void TearDown() override {
        Game::Ui::GetMultiplayerChatState().clear();
        Game::Ui::Video::ResetForTests();
        xUi::Done();
        MainGameWindowFixture::TearDown();
    }

    static AftermathWindow& Window() { return *AftermathWindow::Instance(); }
    static Game::CampaignsManager& Campaigns() { return *Game::Application::Instance().GetCampaignsManager(); }
    // The pointer is dereferenced unchecked, so this may be used only after LoadCampaignGraph has
    // run in SetUp.
    static Campaigns::Campaign& Main() { return *Campaigns().GetCampaign("sample_main"); }
    // The campaign runs with the level as its current mission.
    static void PlayCampaignLevel(const char* level) {
        // A failing ASSERT leaves only this helper, not the test that called it, which would then
        // go on without a selected campaign.
        ASSERT_NE(Campaigns().SelectCampaign("sample_main"), nullptr);
        // The current mission is held as the level's name handle, not as plain text.
        // Campaign::Text turns such a handle back into a string.
        Campaigns().SetCurrentMission(Main().FindLevel(level)->levelName);
    }
    // Columns are numbered from 1, so column 1 is the control TMP_LIST_STATISTIC1.
    static std::string Cell(int column, const char* property) {
        return Property(AftermathWindow::kWindowName, "TMP_LIST_STATISTIC" + std::to_string(column), property).GetString();
    }
    static bool Visible(const std::string& control) { return Property(AftermathWindow::kWindowName, control, "visible").GetBool(); }

    // Both lists are declared before the recorder because its callback writes to them. Members are
    // destroyed in reverse order, so the recorder goes first and cannot push into a dead vector.
    std::vector<int> events;
    std::vector<std::string> locations;
    // Just the ids listed here are recorded. EV_KINGDOM_LOADED is not among them, so the setup
    // leaves the list empty and tests can compare it as a whole.
    KingdomsTest::EventRecorder recorder{{GameStates::evDone.id, GameStates::evBackToMainMenu.id, GameStates::evCredits.id,
                                          GameStates::evLoadSelectedMission.id, AftermathWindow::EV_CAMPAIGN_COMPLETED,
                                          AftermathWindow::EV_CAMPAIGN_PROGRESS},
                                         [this](const eEvent& event) {
                                             events.push_back(event.Id());
                                             // An event without a location adds nothing here, so
                                             // locations can be shorter than events and the two do
                                             // not match index by index.
                                             if (const auto* where = event.DataAs<Game::LocationEventData>())
                                                 locations.push_back(where->Location().Level());
                                         }};
};

TEST_F(AftermathWindowTest, AWonSingleMissionShowsTheResultThePlayersColumnAndPauses) {
    Game::GameStatistic::Get()->Records()[0]->days_count = 3;
    // The fraction tells cutting from rounding: 250.7 must be shown as "250", where rounding would
    // give "251".
    Game::GameStatistic::Get()->Records()[0]->money_count = 250.7f;
    xConsole::eCapture console;
    ASSERT_TRUE(Window().Open(0));
    EXPECT_TRUE(IsOpen(AftermathWindow::kWindowName));
    EXPECT_TRUE(Control()->Paused());
    EXPECT_NE(console.Text().find("Open Aftermath Window"), std::string::npos);
    EXPECT_NE(console.Text().find("Show Aftermath Window"), std::string::npos);
    EXPECT_EQ(Property(AftermathWindow::kWindowName, "win_title_bg", "texture").GetString(), "aftermath_win");
    EXPECT_EQ(Property(AftermathWindow::kWindowName, "win_title", "caption").GetString(), Localized("#uiPlayerVictoryTitle"));
    EXPECT_TRUE(Visible("but_replay"));
    EXPECT_EQ(ControlsListWrap(AftermathWindow::kWindowName, "param_LIST", false).GetItemsCount(), 7);
    EXPECT_TRUE(Visible("TMP_LIST_STATISTIC1"));
    EXPECT_EQ(Cell(1, "statistic_text"), "Alice") << "the active profile names the player";
    EXPECT_EQ(Cell(1, "statistic_caption_pos1"), "3");
    EXPECT_EQ(Cell(1, "statistic_caption_pos2"), "250");
    // Searching backwards from position 0 can match only at the start, so this checks the "0x"
    // prefix and leaves the colour itself open.
    EXPECT_EQ(Cell(1, "player_color").rfind("0x", 0), 0u);
    // There is one record, so one column is filled and the other three must be hidden.
    for (int column = 2; column <= 4; ++column) EXPECT_FALSE(Visible("TMP_LIST_STATISTIC" + std::to_string(column))) << column;
    EXPECT_EQ(Window().MissionVideo().Tracks(), (std::vector<std::string>{"sample"})) << "the win list";

    // The action is run by its name. Besides sending evDone it must close the window and lift the
    // pause that Open set.
    Run("AftermathWindowDoneLevel");
    EXPECT_EQ(events, (std::vector<int>{GameStates::evDone.id}));
    EXPECT_FALSE(IsOpen(AftermathWindow::kWindowName));
    EXPECT_FALSE(Control()->Paused());
}

// With "red" from the setup there are six records here. "red" has no player entry, so it is
// reported and skipped, k1 to k4 fill the four columns and k5 finds no room.
TEST_F(AftermathWindowTest, InMultiplayerNoReplayAtMostFourPlayersAndBackToTheMainMenu) {
    StartMultiplayer();
    auto& players = Game::Ui::GetMultiplayerChatState();
    const char* names[] = {"k1", "k2", "k3", "k4", "k5"};
    for (int i = 0; i < 5; ++i) {
        const Game::KingdomDescriptor kingdom(eTag(names[i]), true);
        eEvent(Game::GameStatistic::EV_KINGDOM_LOADED, new Game::KingdomEventData(kingdom)).Send();
        // Players are looked up by kingdom, and the shown name comes from this entry: k1 appears
        // as "Pk1", not as the profile's "Alice".
        players[kingdom] = {static_cast<uint32_t>(i), std::string("P") + names[i]};
    }
    xConsole::eCapture console;
    ASSERT_TRUE(Window().Open(1));
    EXPECT_FALSE(Control()->Paused()) << "no peer stops the shared game";
    EXPECT_FALSE(Visible("but_replay"));
    EXPECT_EQ(Property(AftermathWindow::kWindowName, "win_title_bg", "texture").GetString(), "aftermath_lose");
    EXPECT_NE(console.Text().find("Cannot find player associate with kingdom 'red' IGNORE"), std::string::npos);
    for (int column = 1; column <= 4; ++column) EXPECT_TRUE(Visible("TMP_LIST_STATISTIC" + std::to_string(column))) << column;
    EXPECT_EQ(Cell(1, "statistic_text"), "Pk1");
    EXPECT_EQ(Cell(4, "statistic_text"), "Pk4") << "the fifth is counted, not shown";
    Window().Replay();
    EXPECT_TRUE(locations.empty()) << "no replay in multiplayer";
    ASSERT_TRUE(Window().Open(1));
    Window().Done();
    // The comparison covers the whole test, so it also proves that neither opening the window nor
    // the refused replay sent a recorded event.
    EXPECT_EQ(events, (std::vector<int>{GameStates::evBackToMainMenu.id}));
}

TEST_F(AftermathWindowTest, AWonMovieOnlyLevelNeverShowsTheWindow) {
    PlayCampaignLevel("m01_landing");
    // Completing levels directly on the campaign sends none of the recorded events, so the list
    // checked below holds just what Open caused.
    Main().CompleteLevel("m01_landing", 3);
    Main().CompleteLevel("m02_river", 3);
    PlayCampaignLevel("m04_interlude");
    // Open reports success although nothing is shown. Callers cannot take its result as proof that
    // the window is open.
    ASSERT_TRUE(Window().Open(0));
    EXPECT_FALSE(IsOpen(AftermathWindow::kWindowName));
    // The order matters: progress is announced before evDone moves the game on.
    EXPECT_EQ(events, (std::vector<int>{AftermathWindow::EV_CAMPAIGN_PROGRESS, GameStates::evDone.id}));
    EXPECT_TRUE(Main().FindLevel("m04_interlude")->IsCompleted());
}

TEST_F(AftermathWindowTest, LosingACampaignMissionCompletesNothing) {
    PlayCampaignLevel("m01_landing");
    ASSERT_TRUE(Window().Open(1));
    EXPECT_TRUE(IsOpen(AftermathWindow::kWindowName));
    EXPECT_TRUE(events.empty()) << "no progress to store";
    EXPECT_FALSE(Main().FindLevel("m01_landing")->IsCompleted());
    EXPECT_FALSE(AftermathWindow::ShouldTransferLords());
    // After a loss there are no lords to transfer, so Done goes straight to evDone.
    Window().Done();
    EXPECT_EQ(events, (std::vector<int>{GameStates::evDone.id}));
}

TEST_F(AftermathWindowTest, AWonCampaignMissionThatKeepsHeroesProceedsToTheLords) {
    PlayCampaignLevel("m01_landing");
    ASSERT_TRUE(Window().Open(0));
    EXPECT_TRUE(Main().FindLevel("m01_landing")->IsCompleted());
    // Completion happens in Open, not in Done: the progress event is already there while the
    // window still waits for the player.
    EXPECT_EQ(events, (std::vector<int>{AftermathWindow::EV_CAMPAIGN_PROGRESS}));
    EXPECT_TRUE(AftermathWindow::ShouldTransferLords());
    EXPECT_TRUE(Window().Done());
    EXPECT_FALSE(IsOpen(AftermathWindow::kWindowName));
    EXPECT_TRUE(IsOpen(Game::Ui::LordsTransferWindow::kWindowName));
    // The lords window was opened by Done as a side effect, so it is closed here and not left to
    // the next test.
    Game::Ui::LordsTransferWindow::Instance()->Shutdown();
}

TEST_F(AftermathWindowTest, TheFinalLevelPlaysTheCompletionMovieThenTheCredits) {
    PlayCampaignLevel("m05_ruins");
    ASSERT_TRUE(Window().Open(0));
    ASSERT_TRUE(IsOpen(AftermathWindow::kWindowName));
    // Only the first event is fixed here, as the completion has to come before whatever else
    // follows.
    EXPECT_EQ(events.front(), AftermathWindow::EV_CAMPAIGN_COMPLETED);
    EXPECT_TRUE(Window().FinalMoviePlaying());
    EXPECT_FALSE(Window().MissionVideo().Active()) << "the movie instead of the win video";
    // The window polls the movie in its update. While the movie runs, an update must leave the
    // window open; the first update after the movie has stopped closes it and sends evCredits.
    Window().OnBeforeUpdate(0.1f);
    EXPECT_TRUE(IsOpen(AftermathWindow::kWindowName));
    Game::Ui::Video::StopCurrent();
    Window().OnBeforeUpdate(0.1f);
    EXPECT_FALSE(IsOpen(AftermathWindow::kWindowName));
    EXPECT_EQ(events.back(), GameStates::evCredits.id);

    // Back from the credits: the after-credits video, then the win video again.
    ASSERT_TRUE(Window().Reopen());
    Window().PlayAfterCredits();
    EXPECT_TRUE(Window().AfterCreditsPlaying());
    Game::Ui::Video::StopCurrent();
    // The after-credits video is polled in the same way, so its flag drops in this update and not
    // at StopCurrent.
    Window().OnBeforeUpdate(0.1f);
    EXPECT_FALSE(Window().AfterCreditsPlaying());
    EXPECT_TRUE(Window().MissionVideo().IsPlaying());
}

TEST_F(AftermathWindowTest, ReplayingACompletedCampaignsLastLevelMakesItPlayableAgain) {
    // The current mission is deliberately another level than the one replayed, so the check for
    // "m05_ruins" below shows that Replay changed it.
    PlayCampaignLevel("m01_landing");
    Game::CampaignStatistics& statistics = Profiles().GetProfile().Statistics();
    Campaigns().StoreStatistics(statistics);
    Game::CampaignStatisticInfo& entry = *statistics.FindOrAddCampaign("sample_main");
    entry.completed = true;
    Campaigns::LevelStateInfo* last = nullptr;
    // The loop takes each state by reference, so the pointer leads to the stored entry. A copy
    // would not show what Replay changes.
    for (auto& state : entry.levels)
        if (state.name == "m05_ruins") last = &state;
    ASSERT_NE(last, nullptr);
    last->lastCompleteResult = 3;
    last->hidden = true;
    Main().completed = true;
    // Replay takes the level from the scene's location, the part after the colon.
    xScene::eScene::the->Location(xScene::eLocation("campaign_main:m05_ruins"));
    Window().Replay();
    EXPECT_FALSE(entry.completed);
    // The result keeps its size and changes its sign, 3 to -3, so the earlier result can still be
    // read from the entry.
    EXPECT_EQ(last->lastCompleteResult, -3);
    EXPECT_FALSE(last->hidden);
    EXPECT_EQ(std::string(Main().Text(Campaigns().data.currentMission)), "m05_ruins");
    EXPECT_EQ(locations, (std::vector<std::string>{"m05_ruins"}));
}

TEST_F(AftermathWindowTest, EnterProceedsAndRReplays) {
    ASSERT_TRUE(Window().Open(0));
    Window().OnInput(Key(19, GUI::InputEvent::PRESS));
    // Code 19 is the R key and 28 is Enter. The returned 2 means the window took the input.
    EXPECT_EQ(Window().OnInput(Key(19, GUI::InputEvent::RELEASE)), 2);
    EXPECT_EQ(events, (std::vector<int>{GameStates::evLoadSelectedMission.id}));
    ASSERT_TRUE(Window().Open(0));
    Window().OnInput(Key(28, GUI::InputEvent::PRESS));
    Window().OnInput(Key(28, GUI::InputEvent::RELEASE));
    // The list still holds the replay's event from above, so only the last entry is compared.
    EXPECT_EQ(events.back(), GameStates::evDone.id);
}

}  // namespace
