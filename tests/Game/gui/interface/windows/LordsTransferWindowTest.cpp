// The lords transfer window after the sample campaign's first mission, won, over a scene of red's
// heroes: choosing the mission's lord and storing it, a replay that brings the stored lord back,
// disbanding, the crown's list, the question before closing without a lord, and a full entry.
#include "Game/gui/interface/windows/LordsTransferWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/utils/CampaignLords.h"
#include "engine/core/ConsoleCapture.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "engine/entity/Delete.h"
#include "support/EventRecorder.h"

namespace {

using Game::Ui::LordsTransferWindow;

// Each test starts with "sample_main" selected and "m01_landing" as the current, completed
// mission. The stored lords that LordsFixture supplies belong to "m1" and "m3", so a test that
// needs a replay first adds a record for kMission itself. The tests drive the window through its
// methods or by the action names given to Run, then compare the window's slot and lists with the
// campaign entry in the profile, which is where a stored lord ends up.
class LordsTransferWindowTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Campaigns().LoadCampaignGraph();
        // The selection is asserted because Main() dereferences the campaign unchecked. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_NE(Campaigns().SelectCampaign("sample_main"), nullptr);
        Campaigns().SetCurrentMission(Main().FindLevel(kMission)->levelName);
        Main().CompleteLevel(kMission, 3);
        // Plain names: the window is localized again each time it opens.
        for (Game::LordRecord& lord : Entry().lords) lord.name = "Lord " + lord.mission.str();
    }
    void TearDown() override {
        // A window left open by a test is shut down while the records it works on still exist,
        // since LordsFixture::TearDown clears the statistics right after. Existing() can give
        // null, so it is tested before IsOpened().
        if (LordsTransferWindow* window = LordsTransferWindow::Existing(); window && window->IsOpened()) window->Shutdown();
        LordsFixture::TearDown();
    }

    static constexpr const char* kMission = "m01_landing";
    // Hides the inherited Window(), which is the main game window. The inherited Update() was
    // bound to that one and still updates the main window, not this one.
    static LordsTransferWindow& Window() { return *LordsTransferWindow::Instance(); }
    static Game::CampaignsManager& Campaigns() { return *Game::Application::Instance().GetCampaignsManager(); }
    // Before "::" the lookup ignores functions, so Campaigns here names the namespace although the
    // method above has the same name.
    static Campaigns::Campaign& Main() { return *Campaigns().GetCampaign("sample_main"); }
    static Game::CampaignStatisticInfo& Entry() { return *Profiles().GetProfile().Statistics().FindCampaign("sample_main"); }
    // Searches without adding, unlike FindOrAddLord, so null proves that the mission has no
    // record. The pointer leads into the entry's own list and is not to be kept across changes to
    // that list.
    static const Game::LordRecord* Stored(const char* mission) {
        for (const Game::LordRecord& lord : Entry().lords)
            if (lord.mission == eTag(mission)) return &lord;
        return nullptr;
    }
    static int Items(const char* list) { return ControlsListWrap(LordsTransferWindow::kWindowName, list, false).GetItemsCount(); }
    // Rows of living heroes are addressed by the actor id as decimal text, those of stored lords
    // by their mission tag, such as "m3".
    static std::string Id(const xEntity::eEntity* entity) { return std::to_string(entity->ActorId()); }
    // Counts scene entities named "hero_lord" of whatever kingdom, including those the window
    // spawned itself, so a leftover shows up as a higher number. Null entries are skipped, and
    // "dead_lord" does not count.
    static int Heroes() {
        int count = 0;
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) count += entity && xEntity::Name(entity) == "hero_lord";
        return count;
    }

    // Records just these two events, in the order they arrive, so comparing the whole vector also
    // shows that neither came twice.
    TestSupport::EventRecorder recorder{GameStates::evDone.id, LordsTransferWindow::EV_LORD_SPAWNED};
    // An alias of the recorder's vector: clearing it restarts the recording. It has to be declared
    // after recorder, because members are initialised in the order of declaration.
    std::vector<int>& events = recorder.received;
};

TEST_F(LordsTransferWindowTest, AFirstPlayStoresTheChosenHeroAsTheMissionsLord) {
    xEntity::eEntity* hero = Place("hero_lord", "red");
    Place("hero_lord", "red");
    // The third hero carries a lord id already, so of three heroes in the scene two are offered.
    PlaceLord("m3");
    ASSERT_TRUE(Window().Open());
    EXPECT_TRUE(Control()->Paused());
    EXPECT_EQ(Window().SelectedLord(), nullptr) << "no lord of this mission yet";
    EXPECT_EQ(Items(LordsTransferWindow::kHeroesList), 2) << "the lord of m3 is not offered";
    EXPECT_EQ(Items(LordsTransferWindow::kGraveyardList), 2) << "the stored lords m1 and m3";
    Window().PickHero(Id(hero));
    EXPECT_EQ(Window().Candidate(), hero);
    EXPECT_EQ(Window().Card().ShownEntity(), hero);
    // Picking makes the hero just a candidate; the transfer puts it into the slot and takes its
    // row away, so the heroes' list goes from 2 to 1.
    Window().OnTransferClick();
    EXPECT_EQ(Window().SelectedLord(), hero);
    EXPECT_EQ(Items(LordsTransferWindow::kHeroesList), 1);
    // With the slot filled the close goes through without a question: the window shuts, the pause
    // ends and evDone is sent. The new record joins "m1" and "m3", which makes 3.
    Run("LordsTransferWindowClose");
    EXPECT_FALSE(IsOpen(LordsTransferWindow::kWindowName));
    EXPECT_FALSE(Control()->Paused());
    EXPECT_EQ(events, (std::vector<int>{GameStates::evDone.id}));
    ASSERT_NE(Stored(kMission), nullptr);
    EXPECT_EQ(Stored(kMission)->unitType, eTag("hero_lord"));
    EXPECT_EQ(Entry().lords.size(), 3u) << "one record more";
    EXPECT_NE(Stored("m3"), nullptr);
    // FindOrAddCrown would add a missing crown, so the proof lies in comparing its list of
    // missions, not in getting a record back.
    const Game::CrownRecord& crown = Entry().FindOrAddCrown(eTag("crown_landing"));
    EXPECT_EQ(crown.hideInMission, (std::vector<eTag>{eTag(kMission)})) << "the crown hides in the completed levels";
}

TEST_F(LordsTransferWindowTest, AReplayBringsTheStoredLordBackUnlessAUnitIsIt) {
    Game::LordRecord& record = Entry().FindOrAddLord(eTag(kMission));
    record.unitType = eTag("hero_lord");
    record.unitLevel = 4;
    std::vector<Game::LordRecord> lords;
    // The window is not open yet: collecting alone spawns the mission's lord from its record. The
    // list it fills holds 3 records, the mission's own among them.
    Window().CollectLords(lords);
    xEntity::eEntity* lord = Window().MissionLord();
    ASSERT_NE(lord, nullptr);
    EXPECT_EQ(events, (std::vector<int>{LordsTransferWindow::EV_LORD_SPAWNED}));
    EXPECT_EQ(Window().MissionName(), kMission);
    EXPECT_EQ(lords.size(), 3u);
    EXPECT_EQ(Game::Unit::FromEntity(lord)->GetLordId(), kMission);
    EXPECT_EQ(Game::EntityNationality::Find(lord)->GetFatherland(), red);
    EXPECT_EQ(lord->Position(), Vec3());
    // The spawned lord has to go first, so that the hero placed next is the one unit carrying this
    // lord id.
    xEntity::Delete(lord);

    xEntity::eEntity* present = PlaceLord(kMission);
    // Counted after the hero is placed, so a second one spawned by CollectLords would raise the
    // number.
    const int heroes = Heroes();
    Window().CollectLords(lords);
    EXPECT_EQ(Window().MissionLord(), present);
    EXPECT_EQ(Heroes(), heroes) << "no second hero";

    // Opening moves the lord into the slot and empties its lord id. Of the 3 records the graveyard
    // shows 2, because the current mission's is left out.
    ASSERT_TRUE(Window().Open());
    EXPECT_EQ(Window().SelectedLord(), present) << "the mission's lord fills the slot";
    EXPECT_TRUE(Game::Unit::FromEntity(present)->GetLordId().empty()) << "and counts as an ordinary hero";
    EXPECT_EQ(Items(LordsTransferWindow::kGraveyardList), 2) << "the mission's own record is not listed";
}

TEST_F(LordsTransferWindowTest, DisbandingStoresNoLordAndKeepsAnOlderRecord) {
    Game::LordRecord& record = Entry().FindOrAddLord(eTag(kMission));
    record.unitType = eTag("hero_lord");
    // Level 4 serves as a mark: it is still there after closing just when the old record was not
    // written over.
    record.unitLevel = 4;
    ASSERT_TRUE(Window().Open());
    ASSERT_NE(Window().SelectedLord(), nullptr);
    Run("LordsTransferWindowUnlord");
    EXPECT_EQ(Window().SelectedLord(), nullptr);
    // This is the action that the question's "yes" runs, so the window closes without asking even
    // though the slot is empty. The lord spawned on opening is removed with it, which leaves no
    // hero in the scene.
    Run("LordsTransferWindowProcessClose");
    ASSERT_NE(Stored(kMission), nullptr);
    EXPECT_EQ(Stored(kMission)->unitLevel, 4) << "the record stays as it was";
    EXPECT_EQ(Heroes(), 0) << "the window's heroes are gone";
}

TEST_F(LordsTransferWindowTest, ClosingWithoutALordAsksOnlyWhenAHeroCouldBeChosen) {
    ASSERT_TRUE(Window().Open());
    Run("LordsTransferWindowClose");
    EXPECT_EQ(events, (std::vector<int>{GameStates::evDone.id})) << "no hero to choose: no question";

    Place("hero_lord", "red");
    // The first close has already recorded an evDone, which would hide whether the second one
    // waits for the answer.
    events.clear();
    ASSERT_TRUE(Window().Open());
    Run("LordsTransferWindowClose");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(MessageText(), Localized("#uiLordError"));
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "LordsTransferWindowProcessClose");
    // Running the stored "yes" action stands for the player's answer. evDone comes at this point
    // and not before, and no record is made for the mission.
    Run("LordsTransferWindowProcessClose");
    EXPECT_EQ(events, (std::vector<int>{GameStates::evDone.id}));
    EXPECT_EQ(Stored(kMission), nullptr);
}

TEST_F(LordsTransferWindowTest, TheCrownListIsFilledOnce) {
    std::string mission;
    // Without a hero the call still writes the current mission's name into its first argument and
    // fills the crown's list.
    Game::Ui::StoreCampaignLords(mission, nullptr);
    EXPECT_EQ(mission, kMission);
    // A second level is now complete, so a list built again would hold two missions; it has to
    // keep the one from the first call.
    Main().CompleteLevel("m02_river", 3);
    Game::Ui::StoreCampaignLords(mission, nullptr);
    EXPECT_EQ(Entry().FindOrAddCrown(eTag("crown_landing")).hideInMission, (std::vector<eTag>{eTag(kMission)}));
}

TEST_F(LordsTransferWindowTest, AFullEntryRefusesTheLordOfANewMission) {
    // The two lords from the fixture go first, so the loop adds exactly kMaxLords records, which
    // the count below puts at 28.
    Entry().lords.clear();
    for (int i = 0; i < Game::CampaignStatisticInfo::kMaxLords; ++i) {
        Game::LordRecord& lord = Entry().FindOrAddLord(eTag("other_" + std::to_string(i)));
        // The fillers differ in type from the "hero_lord" stored below, so an overwritten last
        // record would show.
        lord.unitType = eTag("dead_lord");
    }
    xEntity::eEntity* hero = Place("hero_lord", "red");
    // The capture has to exist before the call, since the refusal is reported to the console.
    xConsole::eCapture console;
    std::string mission;
    Game::Ui::StoreCampaignLords(mission, hero);
    EXPECT_EQ(Entry().lords.size(), 28u);
    EXPECT_EQ(Stored(kMission), nullptr);
    EXPECT_EQ(Entry().lords.back().unitType, eTag("dead_lord")) << "no record is overwritten";
    EXPECT_NE(console.Text().find("is not stored"), std::string::npos);
}

TEST_F(LordsTransferWindowTest, RenamingAStoredLordChangesItsRecordAndKeepsItsRowSelected) {
    ASSERT_TRUE(Window().Open());
    Window().PickStoredLord("m3");
    ASSERT_NE(Window().ShownStoredLord(), nullptr);
    EXPECT_EQ(Window().ShownRecord(), eTag("m3"));
    xEntity::eEntity* shown = Window().ShownStoredLord();
    // Picking another row replaces the spawned lord of the first, so the scene holds one hero and
    // not two.
    Window().PickStoredLord("m1");
    EXPECT_EQ(Heroes(), 1) << "one shown lord at a time";
    EXPECT_NE(Window().ShownStoredLord(), shown);
    // The name goes to the record of the row picked last, "m1". That row must still be the
    // selected one afterwards, or a further change would miss its record.
    Window().ApplyName("Brave");
    EXPECT_EQ(Stored("m1")->name, "Brave");
    std::vector<std::string> selected;
    ControlsListWrap(LordsTransferWindow::kWindowName, LordsTransferWindow::kGraveyardList, false).GetSelectedItemNames(selected, true);
    EXPECT_EQ(selected, (std::vector<std::string>{"m1"}));
}

TEST_F(LordsTransferWindowTest, WithoutARunningCampaignNoLordsAreCopied) {
    // Starting with two entries shows that the call empties the list and does not merely leave it
    // alone.
    std::vector<Game::LordRecord> lords(2);
    Campaigns().data.currentCampaign = Campaigns::CampaignGraphStruct::noCampaignsSelected;
    Game::Ui::CopyCampaignLords(lords);
    EXPECT_TRUE(lords.empty());
}

TEST_F(LordsTransferWindowTest, ARowUnderTheMouseShowsItsHeroOrItsStoredLordInTheWindowsHint) {
    xEntity::eEntity* hero = Place("hero_lord", "red");
    ASSERT_TRUE(Window().Open());
    // Runs the registered action with the row's tag, as the list would when the mouse enters or
    // leaves a row. A failed ASSERT returns from the lambda only, not from the test.
    const auto row = [](const char* action, const std::string& tag) {
        GUI::Action* found = GUI::ActionsManager::Instance().FindRegisteredAction(action);
        ASSERT_NE(found, nullptr) << action;
        found->SetParameter("tag", GUI::PropertyValue(tag));
        found->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    };
    row("EntityListPanel_EntityMouseEnter", Id(hero));
    EXPECT_EQ(Window().Hint().LinkedEntity(), hero);
    EXPECT_EQ(Game::Ui::MainGameWindow::Instance()->GetHintPanel().LinkedEntity(), nullptr) << "not the main window's hint";

    // A stored lord's row carries its mission tag: the lord is made to be shown, once per row.
    const int heroes = Heroes();
    events.clear();
    row("EntityListPanel_EntityMouseEnter", "m3");
    xEntity::eEntity* lord = Window().HintLord();
    ASSERT_NE(lord, nullptr);
    EXPECT_EQ(Window().Hint().LinkedEntity(), lord);
    EXPECT_EQ(events, (std::vector<int>{LordsTransferWindow::EV_LORD_SPAWNED}));
    // Entering "m3" again reuses its lord, and entering "m1" replaces it, so three row events
    // leave one hero more than before.
    row("EntityListPanel_EntityMouseEnter", "m3");
    row("EntityListPanel_EntityMouseEnter", "m1");
    EXPECT_EQ(Heroes(), heroes + 1) << "the lord made before goes";

    // Leaving the row asks the hint to hide.
    row("EntityListPanel_EntityMouseExit", "m1");
    EXPECT_TRUE(Window().Hint().IsHideRequested());
    Window().Shutdown();
    EXPECT_EQ(Heroes(), heroes) << "the window's heroes go with it";
}

}  // namespace
