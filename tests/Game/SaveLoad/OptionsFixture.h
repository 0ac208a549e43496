#pragma once
// A fixture for the option sets: the sample data mounted, the engine's option groups and render
// set-variables registered afresh, the saves' and profiles' registrations, the application's
// managers, the profile storage in a temporary folder, the headless screen and adapter, and one
// options object made for the test.
#include <gtest/gtest.h>

#include <string>

#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/RegisterSaveLoad.h"
#include "Game/SaveLoad/SoundOptions.h"
#include "Game/SaveLoad/VideoOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/engine_control/Application.h"
#include "Game/user/ProfileCommands.h"
#include "Game/user/ProfileManager.h"
#include "engine/dda/Options.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/io/Repository.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSwitches.h"
#include "engine/render/Screen.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"

namespace OptionsTest {

class OptionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(TestSupport::MountSampleData()) << "TARVANE_SAMPLE_DATA is not set";
        ResetEngine();
        xDda::RegisterOptions();
        xRender::RegisterRender();
        Game::RegisterSaveLoad();
        Game::RegisterProfiles();
        Game::Application::Instance().CreateGlobalObjects();
        Game::ShowEmotes() = true;
        Game::ZQOptions::Create();
    }
    void TearDown() override {
        Game::ZQOptions::Destroy();
        ResetEngine();
        xIo::xRepository::Reset();
    }
    static void ResetEngine() {
        eOptions::ResetForTests();
        xRender::ResetSwitches();
        xRender::screen.Reset();
        xRender::screen_info.Reset();
        xRender::screen_options.Reset();
    }

    static Game::ZQOptions& Options() { return *Game::ZQOptions::Instance(); }
    static Game::VideoOptions& Video() { return Options().Video(); }
    static Game::SoundOptions& Sound() { return Options().Sound(); }
    static Game::GameSpecificOptions& GameSpecific() { return Options().GameSpecific(); }
    static Game::ProfileManager& Profiles() { return *Game::Application::Instance().GetProfileManager(); }
    template <class T>
    static T Option(const std::string& path) {
        T value{};
        EXPECT_TRUE(Game::ZQOptions::Get(path, value)) << path;
        return value;
    }
    std::string Disk(const std::string& relative) const { return profileFolder.Folder() / relative; }
    std::string Read(const std::string& relative) const { return TestSupport::TempFolder::Read(Disk(relative)); }

    TestSupport::ScopedProfileFolder profileFolder;
};

}  // namespace OptionsTest
