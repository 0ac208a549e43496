// The treasury commands and their user action: reading, setting on execution only, enabling a
// disabled kind, the warnings of unknown names, and the amounts every peer refuses.
#include "Game/engine_control/TreasuryCommands.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/engine_control/GameCommandsLocation.h"
#include "Game/engine_control/SetKingdomTreasureUserAction.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "Game/engine_control/ConsoleActionFixture.h"

namespace EngineControlTest {
namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using Game::Kingdom;

// Two kingdoms stand ready: k1 with 1000 money and 10 wood, and k2, which is given nothing and so
// shows whether a setting for k1 spills over. Issuing and executing are separate steps: ExecString
// only puts a setting on the loopback wire, and Execute applies it.
class TreasuryCommandsTest : public ConsoleActionFixture {
protected:
    void SetUp() override {
        ConsoleActionFixture::SetUp();
        AddKingdoms({"k1", "k2"});
        K1().SetTreasure(Kingdom::MONEY, 1000.0f);
        K1().SetTreasure(Kingdom::WOOD, 10.0f);
        // Lines() must hold only what the test's own commands print.
        console->Clear();
    }
    // The lookup is dereferenced unchecked, so AddKingdoms must have run first.
    static Kingdom& K1() { return *Kingdoms().FindKingdomByName("k1"); }
    // Runs the line and the actions it issued.
    static bool Run(const std::string& line) {
        // The result is taken before the actions execute: it tells whether the command accepted
        // the line, not whether the setting took effect.
        const bool ran = xConsole::ExecString(line);
        Execute();
        return ran;
    }
};

TEST_F(TreasuryCommandsTest, TheAmountIsReadAndSetOnlyWhenTheActionExecutes) {
    EXPECT_TRUE(xConsole::ExecString("zqGetKingdomTreasure k1 money"));
    EXPECT_TRUE(xConsole::ExecString("zqSetKingdomGold k1 250"));
    EXPECT_FLOAT_EQ(K1().Get(Kingdom::MONEY), 1000.0f) << "the setting waits for the update";
    ASSERT_EQ(Loopback::Wire().size(), 1u);
    // This command takes no kind, yet its action names "money" like the general one. The exact
    // text pins the format: the action's name, kingdom, kind, then the amount, where 250 becomes
    // 250.0.
    EXPECT_EQ(Loopback::Wire()[0], "{action \"SetKingdomTreasureUserAction\" \"k1\" \"money\" 250.0}\n");
    Execute();
    EXPECT_TRUE(xConsole::ExecString("zqGetKingdomTreasure k1 money"));
    EXPECT_TRUE(Run("zqSetKingdomTreasure k1 wood 12.5"));
    EXPECT_TRUE(xConsole::ExecString("zqGetKingdomTreasure k1 wood"));
    // Only the three readings print. The first ran before Execute and shows the old 1000, the
    // second the 250 set by then.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1000.0", "250.0", "12.5"}));
    EXPECT_FLOAT_EQ(Kingdoms().FindKingdomByName("k2")->Get(Kingdom::MONEY), 0.0f);
}

TEST_F(TreasuryCommandsTest, SettingADisabledKindEnablesIt) {
    K1().SetEnabled(Kingdom::WOOD, false);
    ASSERT_FALSE(K1().IsEnabled(Kingdom::WOOD));
    EXPECT_TRUE(Run("zqSetKingdomTreasure k1 wood 40"));
    EXPECT_TRUE(K1().IsEnabled(Kingdom::WOOD));
    EXPECT_FLOAT_EQ(K1().Get(Kingdom::WOOD), 40.0f);
}

TEST_F(TreasuryCommandsTest, UnknownNamesWarnOnceFromTheGameCommands) {
    // The money kind is called "money" even though a command speaks of gold, so "gold" is an
    // unknown treasure here.
    const struct {
        const char* line;
        const char* warning;
    } cases[] = {
        {"zqSetKingdomTreasure k1 gold 5", "Unknown treasure"},
        {"zqSetKingdomTreasure nope money 5", "Kingdom not found"},
        {"zqGetKingdomTreasure k1 gold", "Unknown treasure"},
        // The kingdom is looked at first: its treasure is not examined.
        {"zqGetKingdomTreasure nope gold", "Kingdom not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        reports->Clear();
        // Executing as well as issuing lets a second warning from the action show up in the count
        // below.
        Run(c.line);
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
        ASSERT_EQ(reports->Warnings().size(), 1u);
        EXPECT_EQ(reports->Warnings()[0].file, Game::GAME_COMMANDS_LOCATION);
        EXPECT_EQ(reports->Warnings()[0].level, 0);
    }
    EXPECT_FLOAT_EQ(K1().Get(Kingdom::MONEY), 1000.0f);
}

TEST_F(TreasuryCommandsTest, AnAmountBelowZeroOrNoNumberIsRefusedAndChangesNothing) {
    // A bare check for less than zero would catch only -5: NaN compares false with everything, and
    // infinity is above zero.
    for (float amount : {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(amount);
        console->Clear();
        // Disabled anew on each pass, because a valid setting would enable it; a refusal has to
        // leave it off.
        K1().SetEnabled(Kingdom::WOOD, false);
        xConsole::SetKingdomTreasureUserAction action("k1", "wood", amount);
        // Issued here, it is refused at once with its reason and nothing is sent.
        const std::size_t sent = Loopback::Wire().size();
        reports->Clear();
        Game::ApplyUserAction(action);
        ASSERT_EQ(reports->Errors().size(), 1u);
        EXPECT_NE(reports->Errors()[0].text.find("is not a finite number of 0 or more"), std::string::npos) << reports->Errors()[0].text;
        EXPECT_EQ(Loopback::Wire().size(), sent);
        // A peer's bytes are refused where they execute.
        console->Clear();
        // Writing the action directly skips the check made on issuing, so the bad amount arrives
        // as it would from another peer. This refusal is read from the console lines, the local
        // one from the error reports.
        Loopback::Receive(Game::WriteUserAction(action));
        Execute();
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_NE(Lines()[0].find("SetKingdomTreasureUserAction: the amount"), std::string::npos) << Lines()[0];
        EXPECT_FLOAT_EQ(K1().Get(Kingdom::WOOD), 10.0f);
        EXPECT_FALSE(K1().IsEnabled(Kingdom::WOOD)) << "a refused setting enables nothing";
    }
    console->Clear();
    reports->Clear();
    // The command reads -5 as a proper number, so it is the action that refuses it, with one
    // error.
    Run("zqSetKingdomGold k1 -5");
    EXPECT_EQ(reports->Errors().size(), 1u);
    EXPECT_FLOAT_EQ(K1().Get(Kingdom::MONEY), 1000.0f);
}

TEST_F(TreasuryCommandsTest, ThePlayersGoldNeedsACurrentPlayer) {
    // Without a current player the command still succeeds; it just sends nothing.
    EXPECT_TRUE(Run("zqSetPlayerGold 70"));
    EXPECT_TRUE(Loopback::Wire().empty()) << "no current player: no action";
    Players().CreatePlayer("Alice", Game::KingdomDescriptor(eTag("k1"), true));
    // Creating the player does not make it current. Once k1's player is chosen, the 70 lands in
    // k1's money.
    ASSERT_TRUE(::SetCurrentPlayer("k1"));
    EXPECT_TRUE(Run("zqSetPlayerGold 70"));
    EXPECT_FLOAT_EQ(K1().Get(Kingdom::MONEY), 70.0f);
}

TEST_F(TreasuryCommandsTest, AWrongArgumentTypeWarnsAndIssuesNothing) {
    // The type is checked before any action is made; expr2 is the amount, the second argument
    // after the kingdom.
    EXPECT_FALSE(Run("zqSetKingdomGold k1 lots"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"zqSetKingdomGold: type of expr2 is wrong <string> (req <float>)"});
    EXPECT_TRUE(Loopback::Wire().empty());
}

}  // namespace
}  // namespace EngineControlTest
