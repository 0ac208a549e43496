// The paths finder's switch of exact door paths changes what units decide: a change from the
// console is refused in a multiplayer game and taken in single play; its display switch is free.
#include "Game/AI/PathsFinder/PathsFinderTunables.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CRC.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"

namespace {

string TextOf(const char* name) {
    xSet::eAbstract* variable = xSet::Find(name);
    return variable ? variable->Text() : "(none)";
}

TEST(PathsFinderTunables, TheExactPathSwitchIsRefusedInAMultiplayerGameAndTheDisplaySwitchIsNot) {
    Game::AI::RegisterPathsFinderTunables();
    ASSERT_FALSE(Game::AI::CheckExactPath().Get());
    ASSERT_EQ(TextOf("zqShowImpassableAreas"), "0");
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    {
        xConsole::eCapture console;
        xConsole::ExecString("zqCheckExactPath 1");
        EXPECT_FALSE(Game::AI::CheckExactPath().Get());
        EXPECT_EQ(console.Lines(), (std::vector<string>{"zqCheckExactPath: refused in a multiplayer game (the peers keep 0)"}));
        xConsole::ExecString("zqShowImpassableAreas 1");
        EXPECT_EQ(TextOf("zqShowImpassableAreas"), "1");
    }
    Game::Multiplayer::Done();
    xConsole::ExecString("zqCheckExactPath 1");
    EXPECT_TRUE(Game::AI::CheckExactPath().Get());
    xConsole::ExecString("zqCheckExactPath 0");
    xConsole::ExecString("zqShowImpassableAreas 0");
}

}  // namespace
