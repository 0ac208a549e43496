// The two classes of tunables: simulation ones keep the peers' value in a multiplayer game and
// change freely in single play; local ones change everywhere; a tunable is in one class only.
#include "Game/Utility/MultiplayerTunable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/CRC.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"

namespace {

TEST(MultiplayerTunable, SimulationTunablesKeepThePeersValueLocalOnesChangeAndNoTunableIsInBothClasses) {
    xSet::eInt& rule = Game::SimulationTunable(xSet::RegisterInt("zqTestTunable_Rule", 3));
    xSet::eBool& look = Game::LocalTunable(xSet::RegisterBool("zqTestTunable_Look", false));
    xSet::eString& fresh = xSet::RegisterString("zqTestTunable_Fresh", "");
    EXPECT_EQ(Game::ClassOf(rule), Game::TunableClass::SIMULATION);
    EXPECT_EQ(Game::ClassOf(look), Game::TunableClass::LOCAL);
    EXPECT_EQ(Game::ClassOf(fresh), Game::TunableClass::NONE);
    const std::vector<xSet::eAbstract*> unclassified = Game::UnclassifiedTunables();
    EXPECT_NE(std::find(unclassified.begin(), unclassified.end(), &fresh), unclassified.end());
    EXPECT_EQ(std::find(unclassified.begin(), unclassified.end(), &rule), unclassified.end());
    // Classing again in the same class changes nothing; the other class is a programming error.
    EXPECT_NO_THROW(Game::SimulationTunable(rule));
    EXPECT_THROW(Game::LocalTunable(rule), std::logic_error);
    EXPECT_THROW(Game::SimulationTunable(look), std::logic_error);

    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    {
        xConsole::eCapture console;
        xConsole::ExecString("zqTestTunable_Rule 9");
        xConsole::ExecString("zqTestTunable_Look 1");
        EXPECT_EQ(rule.Get(), 3);
        EXPECT_TRUE(look.Get());
        EXPECT_EQ(console.Lines(), (std::vector<string>{"zqTestTunable_Rule: refused in a multiplayer game (the peers keep 3)"}));
    }
    Game::Multiplayer::Done();
    xConsole::ExecString("zqTestTunable_Rule 9");
    EXPECT_EQ(rule.Get(), 9);
    rule.Set(3);
    look.Set(false);
}

}  // namespace
