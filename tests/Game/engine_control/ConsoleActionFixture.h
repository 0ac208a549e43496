#pragma once
// The console tests' fixture: the kingdoms' mission fixture (fresh registries, a scene with its
// kingdoms) with the application shell's console commands and user actions registered, the
// sample mounted, and the console's lines and the engine's reports captured.
#include <memory>
#include <string>
#include <vector>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/engine_control/RegisterConsoleCommands.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"

namespace EngineControlTest {

class ConsoleActionFixture : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Game::RegisterConsoleCommands();
        xRnd::Reset();
        console = std::make_unique<xConsole::eCapture>();
        reports = std::make_unique<xDebug::eCapture>();
    }
    void TearDown() override {
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        reports.reset();
        console.reset();
        MissionFixture::TearDown();
    }
    // Runs the user actions issued so far, on every peer.
    static void Execute() { Game::Multiplayer::Update(16, 16); }
    static void StartMultiplayer() {
        Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    }
    std::vector<std::string> Lines() const { return console->Lines(); }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> texts;
        for (const auto& report : reports->Warnings()) texts.push_back(report.text);
        return texts;
    }

    std::unique_ptr<xConsole::eCapture> console;
    std::unique_ptr<xDebug::eCapture> reports;
};

}  // namespace EngineControlTest
