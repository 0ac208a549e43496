#pragma once
// A fixture for saved games: the mission fixture's registries with the world model's scene
// extenders and the saves' own registered, the sample data mounted, the application's managers
// made fresh, the profile storage in a temporary folder and the local time fixed at
// 7 March 2009, 14:05:09.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/SaveLoad/RegisterSaveLoad.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/engine_control/Application.h"
#include "Game/user/ProfileCommands.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Repository.h"
#include "engine/platform/LocalTime.h"
#include "support/TempFolder.h"

namespace SaveLoadTest {

inline xPlatform::SYSTEMTIME Time(int year, int month, int day, int hour, int minute, int second) {
    xPlatform::SYSTEMTIME time;
    time.wYear = static_cast<uint16_t>(year);
    time.wMonth = static_cast<uint16_t>(month);
    time.wDay = static_cast<uint16_t>(day);
    time.wHour = static_cast<uint16_t>(hour);
    time.wMinute = static_cast<uint16_t>(minute);
    time.wSecond = static_cast<uint16_t>(second);
    return time;
}

class SaveFixture : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Game::RegisterSceneExtenders();
        Game::RegisterSaveLoad();
        Game::RegisterProfiles();
        ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
        Game::Application::Instance().CreateGlobalObjects();
        xPlatform::SetLocalTimeSource([] { return Time(2009, 3, 7, 14, 5, 9); });
    }
    void TearDown() override {
        xPlatform::SetLocalTimeSource({});
        MissionFixture::TearDown();
    }

    static Game::ProfileManager& Profiles() { return *Game::Application::Instance().GetProfileManager(); }
    static Game::SaveLoad::SaveLoadManager& Saves() { return Profiles().GetProfile().Saves(); }
    // The sample mission playing, with the profile "Alice" in slot 0 active.
    static bool PlaySample() {
        Profiles().CreateProfileInSlot(0, "Alice");
        if (!LoadLevel("single_missions/sample")) return false;
        xScene::eScene::the->GameMode(true);
        return true;
    }
    // The console's error lines of a capture: a refusal is one of them, with its cause.
    static std::vector<std::string> ErrorLines(const xConsole::eCapture& console) {
        std::string text;
        for (const xConsole::eCapture::ePiece& piece : console.Pieces())
            if (piece.mode == xConsole::MODE_ERROR) text += piece.text;
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }
    // A file of the profile storage on the disk.
    std::string Disk(const std::string& relative) const { return profileFolder.Folder() / relative; }

    TestSupport::ScopedProfileFolder profileFolder;
};

}  // namespace SaveLoadTest
