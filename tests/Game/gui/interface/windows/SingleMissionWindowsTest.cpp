// The single missions' menu and mission choice over the sample's "/map/single_missions": which
// buttons the saves allow, the menu's actions, the missions collected (".mi" in any case), the
// selection's texts, picture and event, and the choice's keys.
#include "Game/gui/interface/windows/SelectSingleMissionWindow.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/interface/windows/SaveWindowsFixture.h"
#include "engine/io/Repository.h"
#include "engine/render/Sprite.h"

namespace {

using FrontEndTest::SaveSpec;
using Game::Ui::SelectSingleMissionWindow;
using Game::Ui::SingleMissionMenuWinow;

// Opens the single missions' menu and the mission choice over saves written by MakeSaves() and
// missions mounted in the repository. Actions and keys go in, and the recorder of the base fixture
// collects event ids in "received" and their payloads as text in "payloads", one entry each per
// event. The two lists must be cleared together wherever a test compares both of them.
class SingleMissionWindowsTest : public FrontEndTest::SaveWindows {
protected:
    static SingleMissionMenuWinow& Menu() { return *SingleMissionMenuWinow::Instance(); }
    static SelectSingleMissionWindow& Choice() { return *SelectSingleMissionWindow::Instance(); }
    // The caption of the sample's label that the window property reaches.
    static std::string Shown(const char* label) { return Property("MISSION_SINGLE", label, "caption").GetString(); }
};

TEST_F(SingleMissionWindowsTest, ContinueAndLoadNeedASingleSave) {
    struct Case {
        const char* name;
        std::vector<SaveSpec> saves;
        const char* last;
        bool continueActive, loadActive;
    };
    // MakeSaves() removes nothing from the disk, so the cases without a single save have to come
    // before those that write one. In the second case the last name "c" does match a save, but
    // that is a campaign save and enables neither button. In the third a save can be loaded, while
    // Continue stays inactive for lack of a last name.
    for (const Case& c : {Case{"no saves", {}, "x", false, false},
                          Case{"only a campaign save", {{"c", SaveSpec::CAMPAIGN, 1}}, "c", false, false},
                          Case{"no last name", {{"s", SaveSpec::SINGLE, 1}}, "", false, true},
                          Case{"both", {{"s", SaveSpec::SINGLE, 1}}, "s", true, true}}) {
        MakeSaves(c.saves);
        // Set before the menu opens, since the button states are read right after opening.
        Game::SaveLoad::LastSingleSaveName().Assign(c.last);
        ASSERT_TRUE(Menu().OpenSingleMenu()) << c.name;
        EXPECT_EQ(Active("MENU_SINGLE", "but_continue"), c.continueActive) << c.name;
        EXPECT_EQ(Active("MENU_SINGLE", "but_load_mission"), c.loadActive) << c.name;
        Menu().Close();
    }
}

TEST_F(SingleMissionWindowsTest, MenuActionsSendTheirEvents) {
    MakeSaves({{"s", SaveSpec::SINGLE, 1}});
    // Names the save written above, which SingleMenu_ContinueGame then sends as the payload of its
    // last event.
    Game::SaveLoad::LastSingleSaveName().Assign("s");
    struct Case {
        const char* action;
        std::vector<int> events;
        std::vector<std::string> payloads;
    };
    // An empty payload means that the event carried none of the data types the recorder knows. "s"
    // is the name of the save taken from the event's save info.
    for (const Case& c : {Case{"SingleMenuBack", {7000107}, {""}},
                          Case{"SingleMenuLoad", {7000094, 7000094}, {"1", "1"}},
                          Case{"SingleMenuSelect", {7200025}, {""}},
                          Case{"SingleMenu_ContinueGame", {7000094, 7000094, 7200026}, {"1", "1", "s"}}}) {
        received.clear();
        payloads.clear();
        Run(c.action);
        EXPECT_EQ(received, c.events) << c.action;
        EXPECT_EQ(payloads, c.payloads) << c.action;
    }
    Menu().OpenSingleMenu();
    // Drops whatever opening the menu may have sent, so that the key alone accounts for the event
    // below.
    received.clear();
    Tap(Menu(), 14);
    EXPECT_EQ(received, (std::vector<int>{7000107})) << "Backspace clicks but_back, which runs SingleMenuBack";
}

TEST_F(SingleMissionWindowsTest, TheChoiceListsEveryMissionFileInOrderAndClosesTheMenu) {
    // A mission file in capitals is collected; another file beside it is not.
    const std::filesystem::path extra = profileFolder.Folder() / "extra";
    std::filesystem::create_directories(extra);
    // Both files are empty: a mission is collected by its file name, not by its content.
    std::ofstream(extra / "BIG.MI") << "";
    std::ofstream(extra / "notes.txt") << "";
    // The folder name starts with "zz" so that it sorts behind the sample's missions. The checks
    // on back() below depend on this.
    ASSERT_TRUE(xIo::xRepository::Mount(extra.string(), "/map/single_missions/zz_extra"));

    // Opened first so that its closing by the mission choice can be observed.
    Menu().OpenSingleMenu();
    ASSERT_TRUE(Choice().OpenMissionChoice());
    EXPECT_FALSE(IsOpen("MENU_SINGLE"));
    const Game::Ui::MissionInfos& missions = Choice().Missions();
    ASSERT_GE(missions.size(), 2u);
    // An id is the position counted from 1, written as text: missions[0] has "1".
    for (size_t i = 0; i < missions.size(); ++i) EXPECT_EQ(missions[i].id, std::to_string(i + 1));
    // BIG.MI is listed in lower case and without its extension.
    EXPECT_EQ(missions.back().name, "big");
    EXPECT_EQ(Rows("MISSION_SINGLE", "LIST_mission", "hint").back(), "single_missions/zz_extra:big");
    // The row shows the id, a colon and the name, so as the fifth mission it would read "5:big".
    EXPECT_EQ(Rows("MISSION_SINGLE", "LIST_mission", "mission_name").back(), missions.back().id + ":big");
    EXPECT_EQ(static_cast<int>(missions.size()), ControlsListWrap("MISSION_SINGLE", "LIST_mission", false).GetItemsCount());
    EXPECT_TRUE(Selected("MISSION_SINGLE", "LIST_mission").empty());
}

TEST_F(SingleMissionWindowsTest, SelectingShowsTheMissionAndReloadsItsPictureEachTime) {
    Choice().OpenMissionChoice();
    const Game::Ui::MissionInfos& missions = Choice().Missions();
    const Game::Ui::MissionInfo* sample = nullptr;
    const Game::Ui::MissionInfo* other = nullptr;
    for (const Game::Ui::MissionInfo& mission : missions) {
        // Takes the sample by its full location and, as the other, the first mission outside the
        // sample's folder. Both pointers refer to elements of the window's own collection and hold
        // only as long as that is not rebuilt.
        if (mission.LocationText() == "single_missions/sample:sample") sample = &mission;
        if (mission.folder != "single_missions/sample" && !other) other = &mission;
    }
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(other, nullptr);

    // The choice opens without a selected row, so the action finds no id to start from and sends
    // nothing.
    Run("SelectSingleGameAction");
    EXPECT_TRUE(received.empty()) << "no row: no mission";
    Choice().SelectMission(sample->id);
    EXPECT_EQ(received, (std::vector<int>{7200024}));
    EXPECT_EQ(payloads, (std::vector<std::string>{"single_missions/sample:sample"}));
    EXPECT_EQ(Shown("mission_name"), Game::Ui::GetMissionDisplayName(*sample));
    EXPECT_EQ(Shown("mission_description"), Game::Ui::GetMissionBriefing(*sample));
    ASSERT_NE(Choice().MissionImage(), nullptr);
    EXPECT_EQ(Choice().MissionImage()->Name(), "/map/single_missions/sample/mission_image.dds");
    // Selecting the same mission again is not skipped: the event goes out a second time and the
    // picture must be there afterwards.
    Choice().SelectMission(sample->id);
    ASSERT_NE(Choice().MissionImage(), nullptr) << "loaded again";
    EXPECT_EQ(received.size(), 2u);

    Choice().SelectMission(other->id);
    EXPECT_EQ(Choice().MissionImage(), nullptr) << "a mission without a picture shows none";
    Choice().SelectMission("");
    // The sample twice and the other mission once make 3. The empty id adds no event.
    EXPECT_EQ(received.size(), 3u) << "an empty id finds no mission";
}

TEST_F(SingleMissionWindowsTest, TheChoiceKeysStartGoBackAndMoveTheRow) {
    Choice().OpenMissionChoice();
    // Key 31 sends the start event 7200020 and key 1 the event 7100044 for going back.
    Tap(Choice(), 31);
    Tap(Choice(), 1);
    EXPECT_EQ(received, (std::vector<int>{7200020, 7100044}));
    // The recorder puts quotes around a string payload, so '' is an event that carries an empty
    // string and differs from one without a payload.
    EXPECT_EQ(payloads.back(), "''");
    received.clear();
    Game::UpdateGUI(0);  // the rows are dealt at the next update
    // Starts on the second row, so that 200 has a row above to go to and 208 can return from
    // there.
    ControlsListWrap("MISSION_SINGLE", "LIST_mission", false).SelectItemByNameFunc("2", false);
    Choice().OnInput(Key(200, GUI::InputEvent::RELEASE));
    EXPECT_EQ(Selected("MISSION_SINGLE", "LIST_mission"), (std::vector<std::string>{"1"}));
    Choice().OnInput(Key(208, GUI::InputEvent::RELEASE));
    EXPECT_EQ(Selected("MISSION_SINGLE", "LIST_mission"), (std::vector<std::string>{"2"}));
}

}  // namespace
