// The tunables the behaviours and the tasks decide by: a change from the console is refused in a
// multiplayer game, keeping the value every peer has, and taken in single play.
#include "Game/AI/AITunables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/CRC.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"

namespace {

// Types a new value at the console for each tunable named here while a multiplayer session is
// initialised, and expects the old value to stay and exactly one refusal line to appear. Once the
// session is closed, the same console route must change a value. Variables are found by name in a
// shared registry, so they have to be registered before the first lookup.
const char* const kSimulationTunables[] = {
    // the tasks'
    "zqWaypointBoldTask_UpdateTime", "zqWaypointBoldTask_ExternalRadius", "zqWaypointBoldTask_InternalRadius",
    "zqUnit_DisappearanceTimeInBuilding", "zqUseBuildingMovement_MinVisibility", "zqUseBuildingMovement_MaxVisibility",
    "zqPurchaseMovement_BuyingTime", "zqGoSafetyBuildingMovement_DeleteTime", "zqGoSafetyBuilding_OnDamage_Health",
    "zqProtectEntityTask_DeltaDistance", "zqSearchAdventureTask_UpdateTime", "zqRepair_Speed",
    "zqUndergoTreatmentTask_PercentHealth", "zqHuntingTask_UpdateTime", "zqHuntingTask_MinDistance",
    "zqHuntingTask_MaxDistance", "zqHealEntity_PercentHealth", "zqPursueTask_LimitTime", "zqProtectFlag_GuardRadius",
    // the behaviours'
    "zqBehaviour_UpdatePeriod", "zqBehavoiur_UpdateFrequency", "zqBehaviour_UseElixirPeriod",
    "zqBehaviour_HeroAskPeriod", "Behaviour_SafetyTimer"};

// A name the registry does not know reads as "(none)" both before and after a command, so
// comparing values alone would miss it.
string ValueOf(const char* name) {
    xSet::eAbstract* variable = xSet::Find(name);
    return variable ? variable->Text() : "(none)";
}

TEST(AITunables, TheTasksAndBehavioursTunablesAreRefusedInAMultiplayerGameAndTakenInSinglePlay) {
    Game::AI::RegisterAITunables();
    ASSERT_EQ(ValueOf("zqPursueTask_LimitTime"), "20.0");
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    for (const char* name : kSimulationTunables) {
        const string before = ValueOf(name);
        xConsole::eCapture console;
        // The typed value has to differ from the current one, or an unchanged value would prove
        // nothing: a tunable at 5.0 is sent 6, and one at 20.0 is sent 5.
        xConsole::ExecString(string(name) + (before == "5.0" ? " 6" : " 5"));
        EXPECT_EQ(ValueOf(name), before) << name;
        EXPECT_EQ(console.Lines(), (std::vector<string>{string(name) + ": refused in a multiplayer game (the peers keep " +
                                                        before + ")"}));
    }
    Game::Multiplayer::Done();

    xConsole::ExecString("zqPursueTask_LimitTime 5");
    EXPECT_EQ(ValueOf("zqPursueTask_LimitTime"), "5.0");
    // Puts back the 20 asserted at the start, since the registry is not local to this test.
    xConsole::ExecString("zqPursueTask_LimitTime 20");
}

}  // namespace
