// The in-game menu: which buttons single play, the strategic map and multiplayer allow, the pause
// it holds, its keys, and its four actions.
#include "Game/gui/interface/windows/IngameMenuWindow.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

#include "Game/gui/interface/windows/MissionSaveWindow.h"
#include "Game/gui/interface/windows/SaveWindowsFixture.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "engine/scene/QuantControl.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

using Game::Ui::IngameMenuWindow;

// Exercises the in-game menu over a real scene, so that a pause can be checked both on the window
// and on the scene's quant control. Tests open the menu through its single instance, press keys or
// run registered actions, and compare the message numbers and payloads gathered in "received" and
// "payloads". Those lists grow until a test clears them, so the clearing is part of each step. The
// game mode is set before the menu opens, and multiplayer left on by a test is ended in TearDown.
class IngameMenuWindowTest : public FrontEndTest::SaveWindows {
protected:
    void SetUp() override {
        SaveWindows::SetUp();
        xScene::RegisterScene();
        xScene::Close();
        // The pointer is not kept: the new scene is reached through eScene::the, as the next line
        // does, and closed by xScene::Close in TearDown.
        new xScene::eScene(true);
        // The restart action sends this location as its payload, so the restart test expects the
        // same string.
        xScene::eScene::the->Location(xScene::eLocation("single_missions/sample:sample"));
    }
    void TearDown() override {
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xScene::Close();
        SaveWindows::TearDown();
    }
    static IngameMenuWindow& Window() { return *IngameMenuWindow::Instance(); }
    static bool Visible(const char* control) { return Property("MENU_INGAME", control, "visible").GetBool(); }
};

TEST_F(IngameMenuWindowTest, ButtonsFollowSinglePlayTheStrategicMapAndMultiplayer) {
    struct Case {
        const char* name;
        bool map, multiplayer;
        bool save, load, restart, back, restartShown, paused;
    };
    // Active and shown are separate for the restart button: on the strategic map it is visible but
    // inactive, in multiplayer it is hidden as well. The back button needs one column, being
    // active exactly where it is visible.
    for (const Case& c : {Case{"single", false, false, true, true, true, false, true, true},
                          Case{"map", true, false, false, true, false, false, true, true},
                          Case{"multiplayer", false, true, false, false, false, true, false, false}}) {
        // On layer 2, as the campaign state shows it: the menu opens in front of it.
        if (c.map) Game::Ui::StrategicMapWindow::Instance()->Open(2, 0);
        if (c.multiplayer) Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
        ASSERT_TRUE(Window().Open()) << c.name;
        EXPECT_EQ(Active("MENU_INGAME", "but_save_game"), c.save) << c.name;
        EXPECT_EQ(Active("MENU_INGAME", "but_load_game"), c.load) << c.name;
        EXPECT_TRUE(Active("MENU_INGAME", "but_options")) << c.name;
        EXPECT_EQ(Active("MENU_INGAME", "but_restart_mission"), c.restart) << c.name;
        EXPECT_EQ(Active("MENU_INGAME", "but_back2serverselect"), c.back) << c.name;
        EXPECT_EQ(Visible("but_restart_mission"), c.restartShown) << c.name;
        EXPECT_EQ(Visible("but_back2serverselect"), c.back) << c.name;
        EXPECT_EQ(Window().IsPaused(), c.paused) << c.name;
        // The window's own mark and the state of the world are compared separately, since the mark
        // alone would not show that the scene stopped.
        EXPECT_EQ(xScene::eQuantControl::Get()->Paused(), c.paused) << c.name;
        // Closing must leave the world running in each mode, and the mode is undone afterwards so
        // that the next case starts from single play.
        Window().Close();
        EXPECT_FALSE(xScene::eQuantControl::Get()->Paused()) << c.name;
        if (c.map) Game::Ui::StrategicMapWindow::Instance()->Close();
        if (c.multiplayer) Game::Multiplayer::Done();
    }
}

TEST_F(IngameMenuWindowTest, TheGamePausesOnlyWhileTheMenuIsTheTopWindow) {
    ASSERT_TRUE(Window().Open());
    EXPECT_TRUE(xScene::eQuantControl::Get()->Paused());
    // The system message box pauses nothing itself: the game runs while it covers the menu.
    GUI::ShowSystemMessage("text", "title", nullptr);
    GUI::LogicWindow* box = GUI::Application::Instance().FindOpenWindow("SYSTEM_MSG");
    ASSERT_NE(box, nullptr);
    // Makes sure the box really covers the menu; otherwise the two checks below would say nothing
    // about losing the top place.
    ASSERT_FALSE(Window().IsTopWindow());
    EXPECT_FALSE(Window().IsPaused());
    EXPECT_FALSE(xScene::eQuantControl::Get()->Paused());
    // Nothing is called on the menu itself: getting back on top is enough to make it pause again.
    box->Close();
    ASSERT_TRUE(Window().IsTopWindow());
    EXPECT_TRUE(xScene::eQuantControl::Get()->Paused()) << "on top again";
    Window().Close();
    EXPECT_FALSE(xScene::eQuantControl::Get()->Paused());
}

TEST_F(IngameMenuWindowTest, EscapeAndBackspaceReturnToTheGameAndModifiersKeepTheFocus) {
    for (uint32_t key : {1u, 14u}) {
        Window().Open();
        // Cleared after opening, so the list holds just what the key caused: one click message and
        // no more.
        received.clear();
        Tap(Window(), key);
        EXPECT_EQ(received, (std::vector<int>{7100044})) << key << ": but_return_to_game clicked";
    }
    Window().Open();
    Window().GetVisualWindow()->SetFocusedComponentByName("but_load_game");
    GUI::InputEvent shifted = Key(200, GUI::InputEvent::RELEASE);
    shifted.modifiers = GUI::InputEvent::SHIFT;
    // With shift held the focus must stay on the load button.
    EXPECT_EQ(Window().OnInput(shifted), 2);
    EXPECT_EQ(Window().GetVisualWindow()->GetFocusedComponent()->GetName(), "but_load_game");
    // The same key without the modifier moves the focus to the save button, which proves that the
    // shift, and not the key, held it back before.
    Window().OnInput(Key(200, GUI::InputEvent::RELEASE));
    EXPECT_EQ(Window().GetVisualWindow()->GetFocusedComponent()->GetName(), "but_save_game");
}

TEST_F(IngameMenuWindowTest, ActionsRestartLoadSaveAndOptions) {
    Window().Open();
    Run("MissionRestartAction");
    EXPECT_FALSE(IsOpen("MENU_INGAME"));
    EXPECT_EQ(received, (std::vector<int>{7200022}));
    EXPECT_EQ(payloads, (std::vector<std::string>{"single_missions/sample:sample"}));

    received.clear();
    payloads.clear();
    Run("IngameLoadMissionAction");
    // The map is opened between two runs of the same action. Each run sends its message twice,
    // which makes four in all, and the payload turns from "false" to "true" with the map open.
    Game::Ui::StrategicMapWindow::Instance()->Open(1, 0);
    Run("IngameLoadMissionAction");
    EXPECT_EQ(received, (std::vector<int>{7000094, 7000094, 7000094, 7000094}));
    EXPECT_EQ(payloads, (std::vector<std::string>{"false", "false", "true", "true"}));
    Game::Ui::StrategicMapWindow::Instance()->Close();

    // The payloads are left uncleared here because the options and save steps do not look at them;
    // they are cleared before the multiplayer step, which does.
    received.clear();
    Run("IngameOpenOptionsAction");
    EXPECT_EQ(received, (std::vector<int>{7000100}));
    Run("IngameSaveMissionAction");
    EXPECT_TRUE(IsOpen("SAVE_GAME"));
    EXPECT_EQ(Game::Ui::MissionSaveLoadBaseWindow::Current(), Game::Ui::MissionSaveWindow::Instance());

    received.clear();
    payloads.clear();
    // The restart action now sends 7100044, the number the key test gets from the return button,
    // in place of 7200022. Its payload is two quote characters, not an empty string.
    Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
    Run("MissionRestartAction");
    EXPECT_EQ(received, (std::vector<int>{7100044}));
    EXPECT_EQ(payloads, (std::vector<std::string>{"''"}));
}

}  // namespace
