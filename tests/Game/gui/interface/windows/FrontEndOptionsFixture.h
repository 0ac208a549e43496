#pragma once
// The interface brought up as the game does it (GuiStartup), over the application's profiles in a
// temporary profile folder and an options object loaded from the defaults, so that the option and
// profile windows run against real options and profiles.
#include <gtest/gtest.h>

#include <string>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/SaveLoad/RegisterSaveLoad.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/GuiStartupFixture.h"
#include "Game/gui/InitGUI.h"
#include "Game/Utility/Localize.h"
#include "Game/user/ProfileCommands.h"
#include "Game/user/ProfileManager.h"
#include "engine/dda/Options.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSwitches.h"
#include "engine/render/Screen.h"
#include "support/TempFolder.h"

namespace FrontEndTest {

class FrontEndOptions : public GuiStartupTest::GuiStartup {
protected:
    void SetUp() override {
        GuiStartup::SetUp();
        ResetOptions();
        xDda::RegisterOptions();
        xRender::RegisterRender();
        Game::RegisterSaveLoad();
        Game::RegisterProfiles();
        Game::Application::Instance().CreateGlobalObjects();
        Game::ZQOptions::Create().LoadDefaults();
        Game::InitGUI(GUI::PLATFORM_PC);
        ASSERT_TRUE(Game::IsGUIInitialized());
    }
    void TearDown() override {
        GUI::ResetSystemMessageActions();
        Game::ZQOptions::Destroy();
        GuiStartup::TearDown();
        ResetOptions();
        // The application's update manager outlives the test; left installed, a later two-peer test
        // would run both peers' sensors through one process-wide manager and the peers would part.
        Game::InfrequentQuantManager::SetInstance(nullptr);
    }
    static void ResetOptions() {
        eOptions::ResetForTests();
        xRender::ResetSwitches();
        xRender::screen_info.Reset();
        xRender::screen_options.Reset();
    }

    static Game::ZQOptions& Options() { return *Game::ZQOptions::Instance(); }
    static Game::ProfileManager& Profiles() { return *Game::Application::Instance().GetProfileManager(); }
    static void Run(const char* action) {
        GUI::Action* found = GUI::ActionsManager::Instance().FindRegisteredAction(action);
        ASSERT_NE(found, nullptr) << action;
        found->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    }
    static GUI::PropertyValue Property(const std::string& window, const std::string& control, const std::string& name) {
        return GUI::Application::Instance().GetComponentPropertyValue(window, control, name);
    }
    static bool IsOpen(const char* window) { return GUI::Application::Instance().FindOpenWindow(window) != nullptr; }
    static std::string Localized(const std::string& key) {
        string text;
        Game::Ui::Localize(key, text);
        return text;
    }
    static GUI::InputEvent Key(uint32_t code, uint32_t flags) {
        GUI::InputEvent key;
        key.code = code;
        key.flags = flags;
        key.kind = GUI::InputEvent::KEYBOARD;
        return key;
    }
    // The standard message box's text and title.
    static std::string MessageText() { return Property("SYSTEM_MSG", "win_text", "caption").GetString(); }
    static std::string MessageTitle() { return Property("SYSTEM_MSG", "win_title", "caption").GetString(); }

    TestSupport::ScopedProfileFolder profileFolder;
};

}  // namespace FrontEndTest
