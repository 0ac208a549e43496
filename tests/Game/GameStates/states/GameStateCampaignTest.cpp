// The campaign's own behaviour: progress cleared or restored on entry and stored on 7000118, a
// lone movie level started at once, the saved-game list cancelled back where it was opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/GameStates/BoolEventData.h"
#include "Game/GameStates/states/GameStateCampaignGame.h"
#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "Game/user/ProfileManager.h"
#include "engine/io/Repository.h"
#include "engine/scene/SceneEvents.h"
#include "support/EventRecorder.h"
#include "support/TempFolder.h"

namespace GameStatesTest {
namespace {

using namespace GameStates;

const std::string kMapState = CampaignState("GameStateCampaignIntermission\\GameStateCampaignMissionSelect");

TEST_F(GameStateTree, ANewCampaignClearsTheStatisticsAndSavesTheProfilesAndALevelsChangeIsStored) {
    Game::CampaignStatistics& statistics = Profiles().GetProfile().Statistics();
    // Leaves a crown in the old progress. The record itself exists again after the reset, so only
    // its empty crown list can prove that the old one was cleared.
    statistics.FindOrAddCampaign("sample_main")->FindOrAddCrown(eTag("fireball"));
    const std::string list = xIo::xRepository::File(Game::ProfileManager::ListFileName());
    std::error_code error;
    // With the list deleted, its existence later proves a new save. The error code overload keeps
    // a file that is not there from throwing.
    std::filesystem::remove(list, error);
    StartToMainMenu();
    Send(evCampaignNew);
    ASSERT_EQ(Active(), kMapState);
    const Game::CampaignStatisticInfo* record = statistics.FindCampaign("sample_main");
    ASSERT_NE(record, nullptr) << "the reset progress is written back";
    EXPECT_TRUE(record->crowns.empty()) << "the statistics were cleared";
    EXPECT_TRUE(std::filesystem::exists(list, error)) << "the profile list was saved";

    Campaigns::Campaign* campaign = Campaigns().GetCurrentCampaign();
    ASSERT_NE(campaign, nullptr);
    Campaigns::Campaign::LevelPtrList available;
    campaign->CollectAvailableLevels(available);
    ASSERT_GT(available.Size(), 0);
    // Result 1 is set in the running campaign only; the event sent below is what carries it into
    // the profile, where the loop looks for the same value.
    campaign->CompleteLevel(available[0]->levelName, 1);
    // Deleted a second time, so that the save made on entry cannot pass for the one made by the
    // level change.
    std::filesystem::remove(list, error);
    eEvent(GameStateCampaignGame::EV_CAMPAIGN_LEVEL_STATE).Send();
    EXPECT_EQ(Active(), kMapState) << "no transition follows";
    record = statistics.FindCampaign("sample_main");
    ASSERT_NE(record, nullptr);
    bool stored = false;
    // The record stores level names as text, while the campaign's level holds a reference that
    // Text resolves, hence the conversion before comparing.
    for (const auto& level : record->levels)
        stored = stored || (level.name == campaign->Text(available[0]->levelName) && level.lastCompleteResult == 1);
    EXPECT_TRUE(stored) << "the completed level is in the profile";
    EXPECT_TRUE(std::filesystem::exists(list, error));
}

TEST_F(GameStateTree, ContinuingGoesOnFromWhatAnotherRunOfTheProfileStored) {
    // Another run of Alice won the landing after this run read her profile.
    StartToMainMenu();
    // Must come after the start to the main menu: the profile in memory is then already read and
    // knows nothing of the win, so only a fresh look at the stored one on entering the campaign
    // can bring it in.
    const StdLib::UID id = LandingWonByAnotherRun();
    Send(evCampaign);
    ASSERT_EQ(Active(), kMapState);
    const Campaigns::Level* landing = Main().FindLevel(std::string_view("m01_landing"));
    ASSERT_NE(landing, nullptr);
    EXPECT_TRUE(landing->IsCompleted());
    const Game::CampaignStatisticInfo* record = Profiles().GetProfile().Statistics().FindCampaign("sample_main");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, id) << "the campaign goes on in the other run's run of it";
}

TEST_F(GameStateTree, ALevelAnotherRunOfTheProfileWonGoesIntoTheRunningCampaignAndStaysWon) {
    // This run plays the campaign; another run of Alice, in the same run of the campaign, wins the
    // landing. Each of this run's stores of its levels keeps the landing won, in the campaign too.
    StartToMainMenu();
    Send(evCampaignNew);
    ASSERT_EQ(Active(), kMapState);
    // A second manager loaded from the disk plays the other run. Its save puts the win into the
    // file while this run's own profile and campaign still lack it.
    Game::ProfileManager other;
    ASSERT_TRUE(other.Load());
    Game::CampaignStatisticInfo* entry = other.GetProfile().Statistics().FindCampaign("sample_main");
    ASSERT_NE(entry, nullptr);
    bool won = false;
    for (Campaigns::LevelStateInfo& level : entry->levels)
        if (level.name == "m01_landing") {
            level.lastCompleteResult = 3;
            won = true;
        }
    // Without this check a renamed landing would leave nothing won, and the failure would appear
    // only later, in the loop.
    ASSERT_TRUE(won);
    ASSERT_TRUE(other.Save());
    const std::string file = xIo::xRepository::File(Profiles().GetProfile().FileName(Game::ProfileManager::ProfileRoot()));
    // The first store has to take the win over from the file instead of overwriting it with this
    // run's older state; the second shows that the merged state survives being stored again.
    for (int store = 1; store <= 2; ++store) {
        SCOPED_TRACE(store);
        eEvent(GameStateCampaignGame::EV_CAMPAIGN_LEVEL_STATE).Send();
        const Campaigns::Level* landing = Main().FindLevel(std::string_view("m01_landing"));
        ASSERT_NE(landing, nullptr);
        EXPECT_TRUE(landing->IsCompleted());
        // Read back through a fresh manager, so the check sees what is on the disk and not this
        // run's memory.
        Game::ProfileManager next;
        ASSERT_TRUE(next.Load());
        const Game::CampaignStatisticInfo* stored = next.GetProfile().Statistics().FindCampaign("sample_main");
        ASSERT_NE(stored, nullptr);
        bool kept = false;
        for (const Campaigns::LevelStateInfo& level : stored->levels) kept = kept || (level.name == "m01_landing" && level.lastCompleteResult == 3);
        EXPECT_TRUE(kept) << TestSupport::TempFolder::Read(file);
    }
}

TEST_F(GameStateTree, ALoneMovieLevelOffTheMapStartsOnTheNextTick) {
    StartToMainMenu();
    Campaigns::Campaign& campaign = Main();
    Campaigns::Campaign::LevelPtrList available;
    campaign.CollectAvailableLevels(available);
    ASSERT_EQ(available.Size(), 1) << "the sample's main campaign starts with one level";
    // Both flags are changed before the campaign is entered, since the entry is where the state
    // finds that its one available level is a movie with no marker to click.
    available[0]->isMovieOnly = true;
    available[0]->showOnStrategicMap = false;
    Send(evCampaign);
    EXPECT_EQ(Active(), kMapState);
    // Existing may return null where no map window was ever made, which counts as not open just as
    // a closed window does.
    const Game::Ui::StrategicMapWindow* map = Game::Ui::StrategicMapWindow::Existing();
    EXPECT_TRUE(!map || !map->IsOpened()) << "the map does not open";
    Tick();
    EXPECT_EQ(Active(), CampaignState("GameStateLoadLevel"));
    // Guards the call of back below, which is undefined on an empty list.
    ASSERT_FALSE(locations.empty());
    EXPECT_NE(locations.back().find(std::string(campaign.Text(available[0]->levelName))), std::string::npos);
}

TEST_F(GameStateTree, TheMapMarksEveryLevelNeitherHiddenCompletedNorPlayableAsLocked) {
    StartToMainMenu();
    Send(evCampaign);
    ASSERT_EQ(Active(), kMapState);
    Tick();
    Campaigns::Campaign& campaign = Main();
    Campaigns::Campaign::LevelPtrList playable;
    campaign.CollectAvailableLevels(playable);
    int locked = 0;
    for (int i = 0; i < campaign.LevelCount(); ++i) {
        const Campaigns::Level& level = campaign.LevelAt(i);
        bool offered = false;
        // Comparing addresses is enough, because the collected list points at the campaign's own
        // level objects.
        for (const Campaigns::Level* open : playable) offered = offered || open == &level;
        if (offered || level.hidden || !level.showOnStrategicMap) continue;
        const std::string name(campaign.Text(level.levelName));
        // Its marker: shown with the opened button, which cannot be pressed.
        const GUI::BaseComponent* opened = nullptr;
        // Markers are numbered from 1, as battle_1, battle_2 and so on. Which one a level gets is
        // not assumed: the search goes by the level name in the button's tag and stops at the
        // first match.
        for (int n = 1; n <= Game::Ui::StrategicMapWindow::kMarkers && !opened; ++n) {
            GUI::BaseComponent* marker = GUI::Application::Instance().FindComponent("CAMPAIGN_MAP", "battle_" + std::to_string(n));
            const GUI::BaseComponent* button = marker ? marker->FindChild("but_opened", true) : nullptr;
            // Hidden markers are passed over, so a tag left on an unused one cannot match.
            if (button && marker->GetPropertyValue<bool>(std::string("visible")) &&
                button->GetPropertyValue<std::string>(std::string("tag")) == name)
                opened = button;
        }
        ASSERT_NE(opened, nullptr) << name << " has a marker";
        EXPECT_TRUE(opened->GetPropertyValue<bool>(std::string("visible"))) << name;
        EXPECT_FALSE(opened->GetPropertyValue<bool>(std::string("active"))) << name;
        // Counted so that the test cannot pass by skipping every level.
        ++locked;
    }
    EXPECT_GT(locked, 0) << "a new campaign has levels that wait for others";
}

// The list windows send their opening event twice: the first delivery moves the container, the
// second gives the opened list its opener.
void OpenSaves(const StateEvent& event, std::unique_ptr<eEventData> (*data)()) {
    // The payload comes from a function because each event takes ownership of the one it is given,
    // so the second send needs a new object.
    event.Send(data());
    event.Send(data());
}

// The same cancel event has three outcomes, depending on where the list was opened: with the map
// open it sends evSelectCampaignMission, from the main menu evBack, and from a running level
// evBackToGame. The recorder listens to all three, so each comparison also proves that the other
// two were not sent.
TEST_F(GameStateTree, TheCampaignsSaveListCancelledGoesBackWhereItWasOpened) {
    StartToMainMenu();
    TestSupport::EventRecorder events{evSelectCampaignMission.id, evBack.id, evBackToGame.id};
    const auto fromMenus = [] { return std::unique_ptr<eEventData>(new xScene::eIntEventData(1)); };

    // From the strategic map.
    Send(evCampaign);
    Game::Ui::StrategicMapWindow* map = Game::Ui::StrategicMapWindow::Instance();
    ASSERT_NE(map, nullptr);
    // The map has to be open here, since this is what sets the first case apart from the next one.
    if (!map->IsOpened()) map->Open(2, 0);
    // The unary plus turns the lambda, which captures nothing, into the plain function pointer
    // that the parameter asks for.
    OpenSaves(evLoadMissionDlg, +fromMenus);
    ASSERT_EQ(Active(), CampaignState("GameStateSelectCampaignSave"));
    Send(evBackToPreviousState);
    EXPECT_EQ(Active(), kMapState);
    EXPECT_EQ(events.received, (std::vector<int>{evSelectCampaignMission.id}));
    Send(evBackToMainMenu);

    // From the main menu's load dialog: the map is closed.
    events.received.clear();
    // A map still open from the first case would make this one look as if the list had been opened
    // from it.
    if (map->IsOpened()) map->Close();
    OpenSaves(evLoadCampaignDlg, +fromMenus);
    ASSERT_EQ(Active(), CampaignState("GameStateSelectCampaignSave"));
    Send(evBackToPreviousState);
    EXPECT_EQ(events.received, (std::vector<int>{evBack.id}));
    EXPECT_EQ(Active(), kMainMenu);

    // From a running level (the in-game menu sends whether the map is open: no).
    events.received.clear();
    Send(evCampaign);
    LoadMission(kSampleLevel);
    Tick();
    Game::Ui::IngameMenuWindow* menu = Game::Ui::IngameMenuWindow::Instance();
    ASSERT_NE(menu, nullptr);
    // Opened by hand so that the last check, that cancelling closes the menu, has something to
    // close.
    menu->Open(2, 0);
    OpenSaves(evLoadMissionDlg, [] { return std::unique_ptr<eEventData>(new Game::BoolEventData(false)); });
    ASSERT_EQ(Active(), CampaignState("GameStateSelectCampaignSave"));
    Send(evBackToPreviousState);
    EXPECT_EQ(events.received, (std::vector<int>{evBackToGame.id}));
    EXPECT_EQ(Active(), CampaignState("GameStatePlayCampaignGame\\GameStateLevel"));
    EXPECT_FALSE(menu->IsOpened()) << "the in-game menu closes";
}

}  // namespace
}  // namespace GameStatesTest
