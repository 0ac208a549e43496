// Every tunable the host registers is classed simulation or local by the area that owns it, and the
// simulation ones are refused in a multiplayer game: a new tunable in no class fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Utility/MultiplayerTunable.h"
#include "SampleGame.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/CRC.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"

namespace {

TEST(RegisteredTunables, EveryTunableOfTheHostIsInAClassAndTheSimulationOnesAreRefusedInAMultiplayerGame) {
    EngineControlTest::RegisterOnce();
    std::vector<std::string> unclassified;
    for (const xSet::eAbstract* variable : Game::UnclassifiedTunables()) unclassified.push_back(variable->Name());
    EXPECT_EQ(unclassified, std::vector<std::string>{}) << "classify these where their area registers them";

    int simulation = 0;
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    for (xSet::eAbstract* variable : xSet::All()) {
        if (Game::ClassOf(*variable) != Game::TunableClass::SIMULATION) continue;
        ++simulation;
        SCOPED_TRACE(variable->Name());
        const string before = variable->Text();
        const string other = variable->Type() == xSet::eType::Bool ? (before == "1" ? "0" : "1") : "7";
        xConsole::eCapture console;
        xConsole::ExecString(variable->Name() + " " + other);
        EXPECT_EQ(variable->Text(), before);
        EXPECT_EQ(console.Lines(), (std::vector<string>{variable->Name() + ": refused in a multiplayer game (the peers keep " +
                                                        before + ")"}));
    }
    Game::Multiplayer::Done();
    EXPECT_GE(simulation, 50);
}

}  // namespace
