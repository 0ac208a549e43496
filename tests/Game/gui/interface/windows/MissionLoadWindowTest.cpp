// The load window over saves made on the disk: the list of one kind newest first, the selection of
// the newest save, the screenshot of the chosen save, deleting after the question, and handing a
// save to the game states (with its campaign prepared for a campaign save).
#include "Game/gui/interface/windows/MissionLoadWindow.h"

#include <gtest/gtest.h>

#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/gui/GameGUIFrame.h"
#include "engine/io/Name.h"
#include "Game/gui/interface/windows/SaveWindowsFixture.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "engine/core/ConsoleCapture.h"

namespace {

using FrontEndTest::SaveSpec;
using Game::Ui::MissionLoadWindow;

// Runs the load window against real save folders and follows a save from the list to the game
// states. A test makes its saves first, since the list is filled by OpenWith, and then selects by
// name or key and runs the button's action. What leaves the window is recorded as event numbers in
// received and save names in payloads. The open mode, menu or in-game, decides how the window
// reacts when play starts.
class MissionLoadWindowTest : public FrontEndTest::SaveWindows {
protected:
    // Dereferences the instance without a check, so the window has to exist before a test uses
    // this.
    static MissionLoadWindow& Window() { return *MissionLoadWindow::Instance(); }
    static std::vector<std::string> Listed() { return Rows("LOAD_GAME", "list_load"); }
};

TEST_F(MissionLoadWindowTest, ListsOneKindNewestFirstAndSelectsTheNewestSaveOnlyWhenListed) {
    // The three single saves share the value 5, so the next figure decides their order: 900 before
    // 10 before 0. They are made in another order, which rules out a list that merely keeps the
    // order of creation. The foreign campaign save must appear in neither list.
    MakeSaves({{"early", SaveSpec::SINGLE, 5, 0},
               {"late", SaveSpec::SINGLE, 5, 900},
               {"middle", SaveSpec::SINGLE, 5, 10},
               {"ours", SaveSpec::CAMPAIGN, 1},
               {"theirs", SaveSpec::FOREIGN_CAMPAIGN, 9}});
    // One case is a kind of save, the rows expected for it and the expected selection. Kind 1
    // lists single saves and kind 0 campaign saves.
    struct Case {
        int savesKind;
        std::vector<std::string> rows;
        std::vector<std::string> selected;
    };
    for (const Case& c : {Case{1, {"late", "middle", "early"}, {"late"}},
                          // the newest save of all is a single save: no campaign row is selected
                          Case{0, {"ours"}, {}}}) {
        // The second case opens the window again while it is still open, so the rows of the first
        // kind have to be replaced and not added to. The buttons are active even where no row is
        // selected.
        Window().OpenWith(MissionLoadWindow::GDOM_MENU, c.savesKind);
        EXPECT_EQ(Listed(), c.rows) << c.savesKind;
        EXPECT_EQ(Rows("LOAD_GAME", "list_load", "hint"), c.rows) << "the hint is the name";
        EXPECT_EQ(Selected("LOAD_GAME", "list_load"), c.selected) << c.savesKind;
        for (const char* button : {"but_load", "but_delete"}) EXPECT_TRUE(Active("LOAD_GAME", button)) << button;
        EXPECT_EQ(Game::Ui::MissionSaveLoadBaseWindow::Current(), &Window());
    }
    // The loop ended on the campaign kind, so row 0 is "ours". The row is identified by the save's
    // name, while the text the player sees is its display name.
    EXPECT_EQ(MainGameWindowTest::ItemText(MainGameWindowTest::ListItemAt("LOAD_GAME", "list_load", 0), "mission_name"),
              Saves().FindByName("ours", true)->DisplayName());
}

TEST_F(MissionLoadWindowTest, WithoutSavesNothingCanBeLoadedOrDeletedAndNoPictureIsDrawn) {
    // There is a save on the disk, but of the other kind. Emptiness is therefore judged by the
    // kind being listed and not by the whole store.
    MakeSaves({{"ours", SaveSpec::CAMPAIGN, 1}});
    Window().OpenWith(MissionLoadWindow::GDOM_MENU, 1);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Window().ListIsEmpty());
    for (const char* button : {"but_load", "but_delete"}) EXPECT_FALSE(Active("LOAD_GAME", button)) << button;
    // Called directly, past the inactive button, so LoadSelected itself has to cope with an empty
    // selection. It must send nothing.
    Window().LoadSelected();
    EXPECT_TRUE(received.empty());
}

TEST_F(MissionLoadWindowTest, ChoosingARowShowsItsScreenshotOnceAndAMissingOneIsReported) {
    // The last field gives "shot" a screenshot file; "bare" is made without one.
    MakeSaves({{"shot", SaveSpec::SINGLE, 1, 0, true}, {"bare", SaveSpec::SINGLE, 2}});
    Window().OpenWith(MissionLoadWindow::GDOM_MENU, 1);
    Window().OnSaveSelected("shot");
    xRender::xSprite::eSprite* shown = Window().Screenshot();
    ASSERT_NE(shown, nullptr);
    // Choosing the same row again must keep the very same sprite. Comparing pointers would reveal
    // a reload that produced an equal picture.
    Window().OnSaveSelected("shot");
    EXPECT_EQ(Window().Screenshot(), shown) << "the chosen row again loads nothing";

    // The capture starts after "shot" was chosen, so the one line expected belongs to "bare".
    xConsole::eCapture console;
    Window().OnSaveSelected("bare");
    // The path is put together from the folder of single saves, the save's own folder and the
    // fixed file name. The folder comes from the store because it need not equal the save's name.
    const std::string expected = "Image file does not exist: '" +
                                 xIo::JoinName(Saves().SinglesFolder(), Saves().FindByName("bare", false)->folder + "/sshot.dds") + "'.";
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{expected}));
    EXPECT_EQ(Window().Screenshot(), shown) << "the old picture stays";
    // The selection moves on although the picture could not, so the screenshot on display may
    // belong to a save other than the selected one.
    EXPECT_EQ(Window().SelectedSaveName(), "bare");
}

TEST_F(MissionLoadWindowTest, DeletingAsksFirstAndTheLastSaveLeavesDeleteInactive) {
    MakeSaves({{"only", SaveSpec::SINGLE, 1}});
    Window().OpenWith(MissionLoadWindow::GDOM_MENU, 1);
    Window().OnSaveSelected("only");
    // This action just prepares the question: it stores the name of the deleting action and puts
    // the save's name in the text. The store must still hold the save at this point.
    Run("LoadDlgDeleteSelectedGameAction");
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "OnLoadDlgDeleteSelectedGameAction");
    EXPECT_NE(MessageText().find("only"), std::string::npos) << MessageText();
    EXPECT_EQ(Saves().size(), 1u) << "nothing goes before OK";
    // Stands in for the player's consent by running the stored action directly. The list and the
    // buttons have to follow at once, without the window being opened again.
    Run("OnLoadDlgDeleteSelectedGameAction");
    EXPECT_TRUE(Saves().empty());
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Active("LOAD_GAME", "but_delete"));
}

TEST_F(MissionLoadWindowTest, LoadingHandsACopyOverAndACampaignSaveMakesItsLevelCurrent) {
    MakeSaves({{"single", SaveSpec::SINGLE, 1}, {"camp", SaveSpec::CAMPAIGN, 2, 0, false, "campaign_main:m01"}});
    Window().OpenWith(MissionLoadWindow::GDOM_MENU, 1);
    // Loading closes the window and puts the open mode back to undefined, so a later opening has
    // to state its mode again.
    Window().OnSaveSelected("single");
    Run("LoadDlgLoadSelectedGameAction");
    EXPECT_EQ(received, (std::vector<int>{7200026}));
    EXPECT_EQ(payloads, (std::vector<std::string>{"single"}));
    EXPECT_FALSE(IsOpen("LOAD_GAME"));
    EXPECT_EQ(Window().GetOpenMode(), MissionLoadWindow::GDOM_UNDEFINED);
    EXPECT_EQ(Campaigns().GetCurrentCampaign(), nullptr) << "a single save prepares no campaign";

    // Both records are cleared so that the second half sees only its own load. It also uses the
    // other mode and calls LoadSelected directly, where the first half went through the button's
    // action.
    received.clear();
    payloads.clear();
    Window().OpenWith(MissionLoadWindow::GDOM_INGAME, 0);
    Window().OnSaveSelected("camp");
    Window().LoadSelected();
    EXPECT_EQ(payloads, (std::vector<std::string>{"camp"}));
    // For a campaign save the campaign must be current by the time loading returns. The save was
    // made for "campaign_main:m01", and the campaign found is the first in the store.
    ASSERT_NE(Campaigns().GetCurrentCampaign(), nullptr);
    EXPECT_EQ(Campaigns().GetCurrentCampaign()->Name(), Campaigns().CampaignAt(0).Name());
}

TEST_F(MissionLoadWindowTest, ContinueLoadsTheLastSingleSaveAndAnUnknownNameNothing) {
    MakeSaves({{"first", SaveSpec::SINGLE, 1}, {"second", SaveSpec::SINGLE, 2}});
    // "first" is the older of the two saves, so loading it proves that the remembered name decides
    // and not the date. The unknown name comes before it and must be ignored quietly. The window
    // is never opened here, so continuing does not depend on a filled list.
    for (const char* last : {"nowhere", "first"}) {
        Game::SaveLoad::LastSingleSaveName().Assign(last);
        received.clear();
        payloads.clear();
        Window().LoadLastSave(false);
        if (std::string(last) == "nowhere") {
            EXPECT_TRUE(received.empty());
        } else {
            EXPECT_EQ(payloads, (std::vector<std::string>{"first"}));
        }
    }
}

TEST_F(MissionLoadWindowTest, BackSends7000139AndPlayClosesOnlyAnInGameDialog) {
    // In menu mode the window stays open when play starts; in in-game mode the same event closes
    // it. The second OpenWith changes the mode of a window that is already open.
    Window().OpenWith(MissionLoadWindow::GDOM_MENU, 1);
    eEvent(MissionLoadWindow::EV_PLAY_STARTED).Send();
    EXPECT_TRUE(IsOpen("LOAD_GAME"));
    Window().OpenWith(MissionLoadWindow::GDOM_INGAME, 1);
    eEvent(MissionLoadWindow::EV_PLAY_STARTED).Send();
    EXPECT_FALSE(IsOpen("LOAD_GAME"));

    Window().OpenWith(MissionLoadWindow::GDOM_MENU, 1);
    Run("MissionLoadBackAction");
    EXPECT_FALSE(IsOpen("LOAD_GAME"));
    // The list holds this one number, so neither of the play events above made the window send
    // anything that is recorded.
    EXPECT_EQ(received, (std::vector<int>{7000139}));
}

TEST_F(MissionLoadWindowTest, OpeningClosesTheSingleMenuAndKeysWorkTheButtonsAndRows) {
    // "b" is the newer save, so it is the top row and is selected on opening. One step down
    // therefore lands on "a".
    MakeSaves({{"a", SaveSpec::SINGLE, 1}, {"b", SaveSpec::SINGLE, 2}});
    Game::Ui::SingleMissionMenuWinow::Instance()->OpenSingleMenu();
    Window().OpenWith(MissionLoadWindow::GDOM_MENU, 1);
    EXPECT_FALSE(IsOpen("MENU_SINGLE"));
    Game::UpdateGUI(0);  // the rows are dealt at the next update
    EXPECT_EQ(Window().OnInput(Key(MissionLoadWindow::KEY_DOWN, GUI::InputEvent::RELEASE)), 2);
    EXPECT_EQ(Selected("LOAD_GAME", "list_load"), (std::vector<std::string>{"a"}));
    // With Control held the window still answers 2, so the key is taken and goes no further, but
    // the selection does not move back to "b".
    GUI::InputEvent up = Key(MissionLoadWindow::KEY_UP, GUI::InputEvent::RELEASE);
    up.modifiers = GUI::InputEvent::CONTROL;
    EXPECT_EQ(Window().OnInput(up), 2);
    EXPECT_EQ(Selected("LOAD_GAME", "list_load"), (std::vector<std::string>{"a"})) << "a modifier keeps the row";
    GUI::InputEvent mouse;
    mouse.kind = GUI::InputEvent::MOUSE;
    EXPECT_EQ(Window().OnInput(mouse), 0);

    // The single 7000139 in the record is the number the back action sends, and it also shows that
    // the arrow keys and the mouse event before it sent nothing.
    Tap(Window(), MissionLoadWindow::KEY_ESCAPE);
    EXPECT_EQ(received, (std::vector<int>{7000139})) << "Escape presses but_cancel";
}

}  // namespace
