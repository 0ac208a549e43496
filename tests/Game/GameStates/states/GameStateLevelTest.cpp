// A single mission from its selection to the main menu, the level's two announcing ticks, the
// in-game menu key, and the campaign's crowns on the second tick.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameStates/SaveLoadInfoEventData.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/Utility/StringEventData.h"
#include "Game/GameStates/states/GameStateLevel.h"
#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/user/ProfileManager.h"
#include "engine/io/Repository.h"
#include "engine/io/ResourceBytes.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "support/EventRecorder.h"

namespace GameStatesTest {
namespace {

using namespace GameStates;

// Matches by substring, so a recorded line may carry other text before or after the expected
// words. It stops at the first hit and returns false for an empty list.
bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Follows one tree through load, play, options and unload. The checks build on each other: the
// event list is cumulative, so a later expectation repeats the ids that earlier steps have already
// collected.
TEST_F(GameStateTree, ASingleMissionLoadsPlaysAnnouncesItselfTwiceAndUnloadsToTheMainMenu) {
    StartToMainMenu();
    Send(evSingleGame);
    // Created after evSingleGame, so the list starts with what the load itself sends.
    TestSupport::EventRecorder events{evDone.id, GameStateLevel::EV_PLAY_STARTED, GameStateLevel::EV_PLAY_SECOND_UPDATE};
    // Has to precede LoadMission, because the BEGIN LOADING line is looked up among the messages
    // together with the one written at the end of the load.
    log.Record(0);
    // The mission event only moves the tree to GameStateLoadLevel. The tick after it does the
    // loading and ends in evDone, which brings GameStateLevel in.
    LoadMission("single_missions/sample:sample");
    Tick();
    const std::vector<std::string> lines = LogMessages();
    EXPECT_TRUE(HasLine(lines, "**** GameStateLoadLevel - BEGIN LOADING LEVEL single_missions/sample:sample"));
    bool timed = false;
    for (const std::string& line : lines) {
        const std::size_t at = line.find("LEVEL LOADED in ");
        if (at == std::string::npos) continue;
        // The marker "LEVEL LOADED in " is 16 characters long, so rest begins at the first digit
        // of the time.
        const std::string rest = line.substr(at + 16);
        const std::size_t dot = rest.find('.');
        // Skipping the dot and four digits must land exactly on the unit. For "1.2340 seconds" the
        // dot is at 1, and the 8 characters from 6 are " seconds"; with three decimals they would
        // start at the "s" and the comparison would fail.
        timed = dot != std::string::npos && rest.substr(dot + 5, 8) == " seconds";
    }
    EXPECT_TRUE(timed) << "the load time has four decimals";
    // The tick that loads does not count as a tick of play: evDone is there, but neither of the
    // level's two announcements.
    EXPECT_EQ(events.received, (std::vector<int>{evDone.id}));
    ASSERT_EQ(Active(), std::string(kSingle) + "GameStateLevel");
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_TRUE(xScene::eScene::the->GameMode());
    Game::Minimap& minimap = Game::Minimap::Instance();
    EXPECT_EQ(minimap.GetColorizer().Count(), Game::Kingdoms::Get()->Count()) << "the minimap takes the kingdoms' colours";
    EXPECT_EQ(minimap.GetPictureName(), "\\map\\single_missions\\sample\\minimap.dds");

    // Three ticks for two announcements: the third shows that nothing more is sent once the second
    // update has been announced.
    Tick();
    Tick();
    Tick();
    // The ids are written as numbers, so a changed value of the two constants fails here although
    // the recorder above would follow it.
    EXPECT_EQ(events.received, (std::vector<int>{evDone.id, 7000077, 7000079})) << "7000077 on the first tick, 7000079 on the second";
    // Emptied by hand so that a refill would show. If the level took the kingdoms' colours again
    // on its return, the count below would no longer be 0.
    minimap.GetColorizer().Clear();
    Send(evOptions);
    Send(evBack);
    EXPECT_EQ(minimap.GetColorizer().Count(), 0) << "a return from the options keeps the colours";
    // Coming back from the options enters the level state anew and its tick count starts over, so
    // two more ticks give the same pair of events again.
    Tick();
    Tick();
    EXPECT_EQ(events.received, (std::vector<int>{evDone.id, 7000077, 7000079, 7000077, 7000079}))
        << "again after the options";

    // Leaving goes through GameStateUnloadLevel, and the main menu is reached only on the tick
    // after it.
    Send(evBackToMainMenu);
    EXPECT_EQ(Active(), std::string(kSingle) + "GameStateUnloadLevel");
    Tick();
    EXPECT_EQ(Active(), kMainMenu);
    // Either end is accepted: no scene at all, or a scene whose location is empty. The null test
    // comes first because the second half dereferences the pointer.
    EXPECT_TRUE(xScene::eScene::the == nullptr || xScene::eScene::the->Location().Empty()) << "the scene was emptied";
}

// A save the player picks in the level's save dialog whose mission only its blocks' readers refuse:
// the load state says it is done all the same, the level state takes over again, and the level is
// the game that ran - a save made right after the refusal is, file for file, the one made right
// before it, but for the camera, which the level state entered anew puts back to the one its level
// started with, as it does after any load.
TEST_F(GameStateTree, ASaveRefusedFromTheLevelsSaveDialogLeavesTheLevelAsItRan) {
    StartToMainMenu();
    Send(evSingleGame);
    LoadMission("single_missions/sample:sample");
    Tick();
    ASSERT_EQ(Active(), std::string(kSingle) + "GameStateLevel");
    Game::SaveLoad::SaveLoadManager& saves = Game::Application::Instance().GetProfileManager()->GetProfile().Saves();
    // Looks the record up by name at each call, so it also finds saves made after the lambda was
    // built. The same false goes to the lookup and to the folder, which keeps both on one kind of
    // save. A missing save and a missing file give different texts, which tells them apart in a
    // failure.
    const auto file = [&](const std::string& save, const std::string& name) {
        const auto found = saves.FindByName(save, false);
        return found == saves.end() ? std::string("(no save)")
                                    : xIo::ResourceBytes(saves.FolderOfKind(false) + "/" + found->folder + "/" + name).value_or("(none)");
    };
    ASSERT_TRUE(Game::SaveLoad::SaveGame("damaged", Game::SaveLoad::SAVE_METHOD_NAMED));
    std::string mission = file("damaged", "mission.sav");
    // Must hold before the replacement: with the text absent, find gives npos and replace would
    // throw instead of failing with the file's content.
    ASSERT_NE(mission.find("{in_build false}"), std::string::npos) << mission;
    // Two letters change places and the length stays 16, so the braces and the rest of the file
    // are as they were and only this one name is unknown to its reader.
    mission.replace(mission.find("{in_build false}"), 16, "{in_biuld false}");
    // Guards the dereference in the copy that follows.
    ASSERT_NE(saves.FindByName("damaged", false), saves.end());
    // The record as the dialog hands it over: a copy, which the saves made later leave be.
    const Game::SaveLoad::SaveLoadInfo chosen = *saves.FindByName("damaged", false);
    // Turns the resource path into a path on disk that a plain stream can write; an empty result
    // would mean there is no file to damage.
    const std::string disk = xIo::xRepository::File(saves.FolderOfKind(false) + "/" + chosen.folder + "/mission.sav");
    ASSERT_FALSE(disk.empty());
    // Binary mode keeps the line ends as they were read, and trunc drops the old content. The
    // stream is a temporary, so it is closed at the end of the statement and the damaged text is
    // on disk before the load.
    std::ofstream(disk, std::ios::binary | std::ios::trunc) << mission;
    // Moves the scene on past the moment of the damaged save, so that "before" describes a game
    // that has run and not one just loaded.
    for (int i = 0; i < 3; ++i) xScene::eScene::the->Quant(16);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("before", Game::SaveLoad::SAVE_METHOD_NAMED));

    Send(evLoadMissionDlg);
    ASSERT_EQ(Active(), std::string(kSingle) + "GameStateSelectSingleMissionSave");
    // Set up after the dialog is open, so the single evDone expected below belongs to the load
    // state.
    TestSupport::EventRecorder events{evDone.id};
    // From the save dialog the tree goes straight to GameStateLoadLevel. There is no unloading
    // step in between, so the running level's scene is still there when the readers refuse the
    // mission.
    evLoadSelectedGame.Send(std::make_unique<Game::SaveLoadInfoEventData>(&chosen));
    ASSERT_EQ(Active(), std::string(kSingle) + "GameStateLoadLevel");
    Tick();
    EXPECT_EQ(events.received, (std::vector<int>{evDone.id}));
    EXPECT_EQ(Active(), std::string(kSingle) + "GameStateLevel");
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::ToString(xScene::eScene::the->Location()), "single_missions/sample:sample");
    EXPECT_TRUE(xScene::eScene::the->GameMode());
    // Taken with no further tick or Quant after the level's return, since play would move the
    // state on and the files would differ for that reason alone.
    ASSERT_TRUE(Game::SaveLoad::SaveGame("after", Game::SaveLoad::SAVE_METHOD_NAMED));
    // Cuts the camera's block out of a copy of the text. The block runs from its opening brace to
    // the first "}" standing alone on a line, and the 3 covers that line end, brace and line end.
    // With the block at 100 and its close found at 180, 83 characters go. A file without the block
    // comes back unchanged.
    const auto withoutCamera = [](std::string text) {
        const std::size_t at = text.find("{camera_serializer");
        if (at != std::string::npos) text.erase(at, text.find("\n}\n", at) + 3 - at);
        return text;
    };
    // The files are compared inside EXPECT_TRUE, so a failure names the file and does not print
    // two whole saves.
    for (const char* name : {"map.sav", "mission.sav", "state.sav"})
        EXPECT_TRUE(withoutCamera(file("before", name)) == withoutCamera(file("after", name))) << name;
}

// The load is the machine's work: its time is real time from the activation to the end of the
// load, while the game's clock stands still as the host's paced clock does within a frame.
TEST_F(GameStateTree, TheLevelsLoadTimeIsTheRealTimeItTookWhileTheGamesClockStandsStill) {
    // Read by reference from the time source below, so the test moves real time simply by adding
    // to it.
    uint64_t real = 7'000'000'000ull;
    xPlatform::SetRealTimeSource([&real] { return real; });
    xPlatform::SetClockSource([] { return 1'000'000'000ull; });
    // Its destructor puts the default sources back however the body is left. Being declared after
    // real, it is destroyed first, so the source that refers to real is gone before the variable
    // is.
    struct eRestore {
        ~eRestore() {
            xPlatform::SetClockSource({});
            xPlatform::SetRealTimeSource({});
        }
    } restore;
    StartToMainMenu();
    Send(evSingleGame);
    log.Record(0);
    LoadMission(kSampleLevel);
    // Falls between the load state's activation at 7 s and the end of the load at 8.234 s, which
    // gives 1.2340. Measured on the game's clock, fixed at 1 s, the result would be 0.0000.
    real += 1'234'000'000ull;
    Tick();
    // Stays empty when no such line was logged, and the check below then fails as well.
    std::string loaded;
    for (const std::string& line : LogMessages())
        if (line.find("LEVEL LOADED in ") != std::string::npos) loaded = line;
    EXPECT_NE(loaded.find("**** GameStateLoadLevel - LEVEL LOADED in 1.2340 seconds"), std::string::npos) << loaded;
}

// One key has three effects, chosen by what is open at the time: a waiting message goes first,
// then the menu opens, and an opened menu is closed. The order of the presses is therefore part of
// the test.
TEST_F(GameStateTree, TheMenuKeyClosesAPendingMessageThenOpensTheInGameMenuThenClosesIt) {
    StartToMainMenu();
    Send(evSingleGame);
    LoadMission(kSampleLevel);
    Tick();
    Game::Ui::MainGameWindow* game = Game::Ui::MainGameWindow::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->OpenInGame());
    Game::Ui::StdMessagesQueue& queue = Game::Ui::StdMessagesQueue::Instance();
    // An advisor's message waits in its panel over the in-game window.
    Game::Ui::ShowAdvisorMessage("#uiStdYes", "text", "img_taxer");
    // Brings the queued message up; the assertion after it makes sure the first key press really
    // has something to close.
    queue.ShowNext();
    ASSERT_TRUE(queue.IsBusy());
    Game::Ui::IngameMenuWindow* menu = Game::Ui::IngameMenuWindow::Instance();
    ASSERT_NE(menu, nullptr);

    // Sends the key's event by its id, as a press would reach the level state, without going
    // through the keyboard.
    const auto key = [] { eEvent(GameStateLevel::EV_MENU_KEY).Send(); };
    // The starting condition for the presses: even with the message up, the main game window still
    // counts as the top one.
    ASSERT_TRUE(Game::Ui::IsMainGameWindowOnTop());
    key();
    EXPECT_FALSE(queue.IsBusy()) << "the first press closes the message";
    EXPECT_FALSE(menu->IsOpened());
    key();
    EXPECT_TRUE(menu->IsOpened()) << "the second press opens the in-game menu";
    key();
    EXPECT_FALSE(menu->IsOpened()) << "the third closes it";
}

TEST_F(GameStateTree, TwoCrownsOfTheRunningCampaignOneHiddenInThisLevelAddOneSpellOnTheSecondTick) {
    Game::ProfileManager& profiles = Profiles();
    // The crowns are stored in the profile's record for this campaign, so the record must exist
    // before the level is played.
    Game::CampaignStatisticInfo* record = profiles.GetProfile().Statistics().FindOrAddCampaign("sample_main");
    ASSERT_NE(record, nullptr);
    StartToMainMenu();
    Send(evCampaign);
    Campaigns::Campaign* campaign = Campaigns().GetCurrentCampaign();
    ASSERT_NE(campaign, nullptr);
    Campaigns::Campaign::LevelPtrList available;
    campaign->CollectAvailableLevels(available);
    // Guards the uses of available[0] below.
    ASSERT_GT(available.Size(), 0);
    const std::string levelName(campaign->Text(available[0]->levelName));
    record->FindOrAddCrown(eTag("fireball"));
    // Hidden in the very mission that is made current below, so of the two crowns only "fireball"
    // is left to give.
    record->FindOrAddCrown(eTag("blessing")).hideInMission.push_back(eTag(levelName));
    LoadMission(kSampleLevel);
    // The scene loaded is the sample's single mission, so the campaign is told by hand which of
    // its levels is running. It happens before the tick that enters the level, and the name is the
    // one the hidden crown carries.
    Campaigns().SetCurrentMission(available[0]->levelName);
    Tick();
    ASSERT_EQ(Active(), std::string(kCampaign) + "GameStatePlayCampaignGame\\GameStateLevel");
    ASSERT_NE(Game::PlayerManager::Get(), nullptr);
    ASSERT_NE(Game::PlayerManager::Get()->GetCurrentPlayer(), nullptr);

    std::vector<std::string> added;
    // Collects the names of added spells. Events whose data is not a text are passed over, so a
    // foreign payload does not crash the callback.
    KingdomsTest::EventRecorder spells{{Game::Player::EV_SPELL_ADDED}, [&](const eEvent& event) {
                                           if (const auto* text = dynamic_cast<const Game::StringEventData*>(event.Data()))
                                               added.push_back(text->Text());
                                       }};
    Tick();
    EXPECT_TRUE(added.empty()) << "nothing on the first tick";
    Tick();
    // Comparing the whole list checks two things at once: "fireball" was added exactly once and
    // "blessing" not at all.
    EXPECT_EQ(added, (std::vector<std::string>{"fireball"}));
}

}  // namespace
}  // namespace GameStatesTest
