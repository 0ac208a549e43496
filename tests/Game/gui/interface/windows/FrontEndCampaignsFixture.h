#pragma once
// The front end over the sample's campaigns: the interface as the game brings it up, the
// application's profiles with the active profile "Alice", and the campaign graph loaded from the
// sample ("sample_main", the main campaign, and "sample_side"). The events the front-end windows
// send are recorded with the location a load request carries.
#include <string>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "Game/gui/interface/windows/IgnoreLevelsTable.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace FrontEndTest {

class FrontEndCampaigns : public FrontEndOptions {
protected:
    void SetUp() override {
        FrontEndOptions::SetUp();
        Game::Ui::MainMenuWindow::FirstShow() = true;
        Game::Ui::IgnoreLevelsTable::ResetShared();
        Campaigns().LoadCampaignGraph();
        ASSERT_EQ(Campaigns().CampaignCount(), 2);
        ASSERT_TRUE(Profiles().AddProfile("Alice"));
    }
    void TearDown() override {
        Game::Ui::IgnoreLevelsTable::ResetShared();
        FrontEndOptions::TearDown();
    }

    static Game::CampaignsManager& Campaigns() { return *Game::Application::Instance().GetCampaignsManager(); }
    static Campaigns::Campaign& Main() { return *Campaigns().GetCampaign("sample_main"); }
    // Another run of the game, which read Alice's profile as this one left it, wins the landing
    // and writes her profile; the id of its run of the main campaign.
    static StdLib::UID LandingWonByAnotherRun() {
        Game::ProfileManager other;
        EXPECT_TRUE(other.Load());
        Game::CampaignStatisticInfo* entry = other.GetProfile().Statistics().FindOrAddCampaign("sample_main");
        if (!entry) return {};
        entry->levels.Add({"m01_landing", 3, false});
        EXPECT_TRUE(other.Save());
        return entry->id;
    }
    // Press and release.
    template <class Window>
    static void Tap(Window& window, uint32_t code) {
        window.OnInput(Key(code, GUI::InputEvent::PRESS));
        window.OnInput(Key(code, GUI::InputEvent::RELEASE));
    }

    // The events of the front end, with the location (folder:level) of each load request and the
    // int of each int payload.
    std::vector<std::string> locations;
    std::vector<int> ints;
    KingdomsTest::EventRecorder events{
        {GameStates::evCampaignNew.id, GameStates::evCampaignNewSelectProfile.id, GameStates::evBackToMainMenu.id,
         GameStates::evSelectCampaignMission.id, GameStates::evLoadCampaignDlg.id,
         GameStates::evLoadSelectedMission.id, GameStates::evCampaign.id, GameStates::evCredits.id},
        [this](const eEvent& event) {
            if (const auto* location = dynamic_cast<const Game::LocationEventData*>(event.Data()))
                locations.push_back(location->Location().Folder() + ":" + location->Location().Level());
            if (const auto* value = dynamic_cast<const xScene::eIntEventData*>(event.Data())) ints.push_back(value->value);
        }};
};

}  // namespace FrontEndTest
