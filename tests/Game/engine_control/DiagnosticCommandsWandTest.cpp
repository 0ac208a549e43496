// The console's kept wand ("zqBeginCastSpell") lives no longer than its player: the end of the
// scene releases it, and a wand whose player went first is no longer aimed and is deleted
// without it (under the sanitizer, aiming it through the freed player is a use after free).
#include <gtest/gtest.h>

#include "Game/Magic/CastFixture.h"
#include "Game/Magic/Wand.h"
#include "Game/Magic/Wands.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/engine_control/RegisterConsoleCommands.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/scene/Manager.h"
#include "engine/script/Console.h"

namespace {

using Game::Magic::Wand;

class ConsoleWandTest : public MagicTest::CastFixture {
protected:
    void SetUp() override {
        CastFixture::SetUp();
        Game::RegisterConsoleCommands();
        AddSpell("storm", "enemy", 5.0f, 10);
        Players().SetCurrentPlayer(Players().CreatePlayer("Alice", K("red")));
        Players().GetCurrentPlayer()->GetSpellBook().AddSpell(eTag("storm"));
    }
    void TearDown() override {
        xConsole::ExecString("zqEndCastSpell");
        EXPECT_TRUE(Wand::LiveWands().empty()) << "every wand made is destroyed";
        CastFixture::TearDown();
    }
};

TEST_F(ConsoleWandTest, TheEndOfTheSceneReleasesTheKeptWand) {
    xConsole::eCapture console;
    xConsole::ExecString("zqBeginCastSpell storm");
    ASSERT_EQ(Wand::LiveWands().size(), 1u);
    xConsole::ExecString("zqBeginCastSpell storm");
    EXPECT_EQ(Wand::LiveWands().size(), 1u) << "the next one replaces it";
    xConsole::ExecString("zqBeginCastSpell nothing");
    EXPECT_TRUE(Wand::LiveWands().empty());
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"unknown spell \"nothing\""});

    xConsole::ExecString("zqBeginCastSpell storm");
    ASSERT_EQ(Wand::LiveWands().size(), 1u);
    xScene::Close();
    EXPECT_TRUE(Wand::LiveWands().empty()) << "released with the scene, while its player still lived";
    OpenScene();
    Quant();
}

TEST_F(ConsoleWandTest, AWandWhosePlayerWentIsNoLongerAimedAndIsDeletedWithoutIt) {
    xConsole::ExecString("zqBeginCastSpell storm");
    ASSERT_EQ(Wand::LiveWands().size(), 1u);
    Wand* wand = Wand::LiveWands().front();
    {
        // Another caster's wand of the same spell stays its own.
        MagicTest::TestCaster other("red");
        other.GetSpellBook().AddSpell(eTag("storm"));
        Wand* own = other.CreateWand(eTag("storm"));
        ASSERT_NE(own, nullptr);
        other.DestroyWand(own);
    }
    EXPECT_FALSE(wand->Orphaned());
    Players().Destroy();  // the players go before the scene
    EXPECT_TRUE(wand->Orphaned());
    Quant();  // "zq_wands" aims every live wand whose caster lives
    Players().SetCurrentPlayer(Players().CreatePlayer("Bob", K("red")));
    xConsole::ExecString("zqEndCastSpell");
    EXPECT_TRUE(Wand::LiveWands().empty());
}

}  // namespace
