// The save window over saves made on the disk and a bare running scene "m01": the proposed name,
// the question before an existing save is replaced, saving closes the save window and the in-game
// menu, the screenshot request, and the delete button's rule.
#include "Game/gui/interface/windows/MissionSaveWindow.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/SaveWindowsFixture.h"
#include "engine/platform/LocalTime.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

using FrontEndTest::SaveSpec;
using Game::Ui::MissionSaveWindow;

// Drives the save window over saves made on disk, with a bare scene and a fixed clock. The tests
// make their saves, show the window, then act through its methods or by running the script
// handlers by name, and read the result back from the controls. The clock source and the scene are
// shared beyond one test, so SetUp replaces both and TearDown puts them back before the base
// fixture goes.
class MissionSaveWindowTest : public FrontEndTest::SaveWindows {
protected:
    void SetUp() override {
        SaveWindows::SetUp();
        // A fixed time makes the proposed name predictable. Single-digit month, day, hour and
        // minute also show that nothing is padded: 09:05 on 7 March gives "3/7 9:5".
        xPlatform::SetLocalTimeSource([] {
            xPlatform::SYSTEMTIME time;
            time.wYear = 2009;
            time.wMonth = 3;
            time.wDay = 7;
            time.wHour = 9;
            time.wMinute = 5;
            return time;
        });
        xScene::RegisterScene();
        // A scene left by an earlier test has to go before the new one is made. The new scene is
        // then reached through eScene::the, so its pointer is not kept here.
        xScene::Close();
        new xScene::eScene(true);
        xScene::eScene::the->Location(xScene::eLocation("single_missions/m01:m01"));
    }
    void TearDown() override {
        xScene::Close();
        xPlatform::SetLocalTimeSource({});
        SaveWindows::TearDown();
    }
    static MissionSaveWindow& Window() { return *MissionSaveWindow::Instance(); }
};

TEST_F(MissionSaveWindowTest, ProposesTheLevelAndTimeAndAsksTheSaveCodeForAScreenshot) {
    MakeSaves({{"old", SaveSpec::SINGLE, 1}});
    ASSERT_TRUE(Window().Show());
    EXPECT_EQ(Window().NewSaveName(), "m01 (3/7 9:5)");
    EXPECT_EQ(Rows("SAVE_GAME", "list_save"), (std::vector<std::string>{"old"}));
    EXPECT_TRUE(Selected("SAVE_GAME", "list_save").empty()) << "a new name is proposed, no save chosen";
    EXPECT_FALSE(Active("SAVE_GAME", "but_delete"));
    // Showing the window sends exactly one of the recorded events. This is an ASSERT because the
    // next line reads payloads[0], which must exist.
    ASSERT_EQ(received, (std::vector<int>{7000523}));
    EXPECT_NE(payloads[0].find("tmp_sshot.dds'"), std::string::npos) << payloads[0];

    Window().OnSaveSelected("old");
    EXPECT_EQ(Window().NewSaveName(), "old") << "the chosen save's name is the name to save under";
    // Entering the edit box drops the chosen row, so a name typed from then on is no longer tied
    // to that save.
    Run("SaveDlgEditOnSetFocus");
    EXPECT_TRUE(Window().SelectedSaveName().empty());
}

TEST_F(MissionSaveWindowTest, AnExistingNameAsksFirstAndOkClosesBothWindows) {
    MakeSaves({{"m01", SaveSpec::SINGLE, 1}});
    Game::Ui::IngameMenuWindow::Instance()->Open();
    Window().Show();
    Window().SetChildText(MissionSaveWindow::kNameEdit, "m01");
    Run("SaveDlgSaveGameAction");
    // The message holds its answers as handler names. "Yes" names the handler run further down,
    // and the empty "no" means that cancelling runs nothing.
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "OnSaveDlgSaveGameAction");
    EXPECT_EQ(GUI::GetSystemMessageActions().no, "");
    EXPECT_EQ(MessageText(), Localized("#uiRenConfirmPart2Save m01||#uiRenConfirmPart1Save"));
    EXPECT_TRUE(IsOpen("SAVE_GAME")) << "cancel keeps the save window";

    // Runs the "yes" handler directly instead of clicking the message's button. The in-game menu
    // opened at the start must close along with the save window.
    Run("OnSaveDlgSaveGameAction");
    EXPECT_FALSE(IsOpen("SAVE_GAME"));
    EXPECT_FALSE(IsOpen("MENU_INGAME"));
}

TEST_F(MissionSaveWindowTest, AnEmptyNameSavesNothingAndDeleteNeedsARowOutsideTheEditBox) {
    MakeSaves({{"a", SaveSpec::SINGLE, 1}});
    Window().Show();
    Window().SetChildText(MissionSaveWindow::kNameEdit, "");
    Run("SaveDlgSaveGameAction");
    EXPECT_TRUE(IsOpen("SAVE_GAME"));
    // Button states are worked out in OnAfterUpdate, so it has to run after each change before a
    // button's state is read.
    Window().OnAfterUpdate(0);
    EXPECT_FALSE(Active("SAVE_GAME", "but_save"));

    ControlsListWrap("SAVE_GAME", "list_save", false).SelectItemByNameFunc("a", false);
    Window().SetChildText(MissionSaveWindow::kNameEdit, "a");
    Window().GetVisualWindow()->SetFocusedComponentByName("but_save");
    Window().OnAfterUpdate(0);
    EXPECT_TRUE(Active("SAVE_GAME", "but_save"));
    EXPECT_TRUE(Active("SAVE_GAME", "but_delete"));
    // The row and the text stay as they were and only the focus moves, so the delete button going
    // inactive is due to the edit box alone.
    Window().GetVisualWindow()->SetFocusedComponentByName(MissionSaveWindow::kNameEdit);
    Window().OnAfterUpdate(0);
    EXPECT_FALSE(Active("SAVE_GAME", "but_delete"));
}

}  // namespace
