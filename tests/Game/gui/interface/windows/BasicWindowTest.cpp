/*
 * Checks what the game's windows have in common: how they take input under a cut scene, refresh
 * when shown, read their counters, and are closed and restored as a stack. A small counting window
 * is registered beside the real ones, so that refreshes can be observed. Tests that need windows
 * call Start first, which registers that window and then brings up the interface. After that they
 * work on the shared application, its window stack and the cut scene manager.
 */
#include "Game/gui/interface/windows/BasicWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "Game/CSS/CSSManager.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/gui/GuiStartupFixture.h"

namespace {

using GuiStartupTest::GuiStartup;

// A window of the game whose Refresh is counted.
class CountingWindow : public Game::Ui::BaseWindow<CountingWindow> {
public:
    static constexpr const char* kWindowName = "SAMPLE_COUNTER";
    static constexpr const char* kClassName = "CountingWindow";
    CountingWindow() : BaseWindow(kWindowName) {}
    // Replaces the window's own refresh, so the count shows how often showing the window asked for
    // one.
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class GameWindows : public GuiStartup {
protected:
    void Start() {
        // Registered before InitGUI, so the counting window is already known when the interface
        // comes up.
        GUI::LogicWindowRegistrator<CountingWindow>::Registrate(CountingWindow::kWindowName);
        Game::InitGUI(GUI::PLATFORM_PC);
        ASSERT_TRUE(Game::IsGUIInitialized());
    }
    // Copies the names out, so a stack taken earlier can be compared after its windows were
    // closed. An entry without a root gives an empty name, which keeps the number of entries
    // right.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& entry : GUI::Application::Instance().GetWindowStack().GetEntries())
            names.push_back(entry.root ? entry.root->GetName() : "");
        return names;
    }
};

TEST_F(GameWindows, UnderABlockingCutSceneEveryGameWindowTakesAllInput) {
    Start();
    Game::CSSManager* css = Game::GetCutSceneManager();
    ASSERT_NE(nullptr, css);
    GUI::InputEvent key;
    key.kind = 1;
    GUI::InputEvent mouse;
    mouse.kind = 2;
    int windows = 0;
    for (const auto& record : GUI::LogicWindowManager::Get().GetRecords()) {
        auto* window = dynamic_cast<Game::Ui::BasicWindow*>(record.get());
        // The cast gives null for a record that is not one of the game's windows, and such a
        // record is neither tested nor counted.
        if (!window) continue;
        ++windows;
        // The previous round left the interface blocked, so the block is lifted before the
        // window's normal answer is read.
        css->SetInterfaceBlocked(false);
        // The option and profile windows' own shortcuts take every key, as do the loading screen, the
        // menus, the credits, the multiplayer lobby, the save, load and mission choice windows and
        // the aftermath.
        const bool takesKeys = record.name == "OPTIONS" || record.name == "PROFILES" || record.name == "LOADING_SCR" ||
                               record.name == "MENU_MAIN" || record.name == "MENU_CAMPAIGN" || record.name == "CREDITS" ||
                               record.name == "MENU_MULTIPLAYER" || record.name == "MPLAYER_LOBBY_NEW" ||
                               record.name == "MENU_INGAME" || record.name == "LOAD_GAME" || record.name == "SAVE_GAME" ||
                               record.name == "MENU_SINGLE" || record.name == "MISSION_SINGLE" || record.name == "AFTERMATH" ||
                               record.name == "QUEST_LOG";
        // 2 means the input was taken and 0 that it was passed on. Once blocked, every window must
        // answer 2, for keys and mouse alike.
        EXPECT_EQ(takesKeys ? 2 : 0, window->OnInput(key)) << record.name;
        css->SetInterfaceBlocked(true);
        EXPECT_EQ(2, window->OnInput(key)) << record.name;
        EXPECT_EQ(2, window->OnInput(mouse)) << record.name;
    }
    // The count keeps the loop from passing with nothing tested. Adding or removing a game window
    // means changing this number.
    EXPECT_EQ(26, windows);  // every game window but the message box, and the counting one
}

TEST_F(GameWindows, ACutSceneManagerRewindsOnlyWhilePlaying) {
    Game::CSSManager* css = Game::GetCutSceneManager();
    ASSERT_NE(nullptr, css);
    // Rewinding an idle manager must do nothing; the same call while playing changes the state.
    css->Rewind();
    EXPECT_EQ(Game::CSSManager::STATE_IDLE, css->GetState());
    css->SetState(Game::CSSManager::STATE_PLAYING);
    css->Rewind();
    EXPECT_EQ(Game::CSSManager::STATE_REWINDING, css->GetState());
}

TEST_F(GameWindows, ShownAWindowRefreshesEvenWithoutALayout) {
    Start();
    CountingWindow* counting = CountingWindow::Instance();
    ASSERT_TRUE(counting->Open(2, 0));
    EXPECT_EQ(1, counting->refreshes);
    GUI::Application::Instance().Update(0.0f);  // the counter reads its values
    EXPECT_EQ(0, counting->GetCounterValue("speed"));
    counting->SetCounterValue("speed", 2);
    GUI::Application::Instance().Update(0.0f);
    EXPECT_EQ(2, counting->GetCounterValue("speed"));
    counting->SetCounterValue("speed", 9);
    GUI::Application::Instance().Update(0.0f);
    // The 9 does not stick: after the update the counter still reads 2, the last value it
    // accepted.
    EXPECT_EQ(2, counting->GetCounterValue("speed"));
    // A control that is no counter, and one that is missing.
    EXPECT_EQ(0, counting->GetCounterValue("title"));
    EXPECT_EQ(0, counting->GetCounterValue("nothing"));
}

TEST_F(GameWindows, ClosingTwiceRemembersTheFirstStackAndRestoringBringsItBack) {
    Start();
    auto* menu = Game::Ui::MainMenuWindow::Instance();
    auto* counting = CountingWindow::Instance();
    ASSERT_TRUE(menu->Open(2, 0));
    ASSERT_TRUE(counting->Open(2, 0));
    // Two windows are open here, while the second close below finds only the menu. That difference
    // shows which of the two stacks was remembered.
    const auto first = Stack();
    ASSERT_EQ(2u, first.size());

    Game::Ui::CloseAllWindows(true);
    EXPECT_TRUE(Stack().empty());
    ASSERT_TRUE(menu->Open(2, 0));
    Game::Ui::CloseAllWindows(true);
    // With false nothing is reopened, yet the remembered stack must survive, because the call with
    // true still has to bring it back.
    Game::Ui::RestoreSavedWindows(false);
    EXPECT_TRUE(Stack().empty());
    Game::Ui::RestoreSavedWindows(true);
    EXPECT_EQ(first, Stack());
}

}  // namespace
