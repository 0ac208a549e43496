// The getters of the world model's tunables the reward flags read: each follows its set-variable,
// which a multiplayer game keeps as every peer has it.
#include "Game/Flags/Tunables.h"

#include <gtest/gtest.h>

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace {

TEST(FlagTunables, EachGetterReadsItsSimulationTunable) {
    const struct {
        float (*get)();
        const char* name;
    } cases[] = {{&Game::Tunables::RadiusPresentPrize, "zqRadius_PresentPrize"},
                 {&Game::Tunables::ExploreFlagFogRadius, "zqExploreFlag_FogRadius"},
                 {&Game::Tunables::ExploreFlagActivationRadius, "zqExploreFlag_ActivationRadius"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(), 10.0f);
        xSet::eAbstract* variable = xSet::Find(c.name);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(Game::ClassOf(*variable), Game::TunableClass::SIMULATION);
        ASSERT_TRUE(variable->SetText("12.5"));
        EXPECT_EQ(c.get(), 12.5f);
        variable->SetText("10");
    }
}

}  // namespace
