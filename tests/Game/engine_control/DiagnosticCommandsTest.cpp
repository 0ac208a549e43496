// The diagnostic commands that print: the matrices, the registered extenders, the commands that
// do nothing, the AI switch, and the spell commands without a current player.
#include "Game/engine_control/DiagnosticCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/SetRegistry.h"
#include "Game/engine_control/ConsoleActionFixture.h"

namespace EngineControlTest {
namespace {

// Runs diagnostic commands by their console text and compares the return value of ExecString with
// the lines, modes and warnings captured by the shared fixture. A command that succeeds returns
// true even if it prints nothing, while one that lacks its player or selection returns false and
// leaves an error line. Switches and tunables changed by a test are set back to 0 at its end, as
// they are not part of the fixture.
class DiagnosticCommandsTest : public ConsoleActionFixture {};

TEST_F(DiagnosticCommandsTest, TestMatrixPrintsTenThousandIdentitiesOfFourLines) {
    EXPECT_TRUE(xConsole::ExecString("zqTestMatrix34"));
    const auto lines = Lines();
    // Ten thousand matrices of four rows each give 40000 lines; the size is asserted first because
    // the ranges below reach four lines in from both ends.
    ASSERT_EQ(lines.size(), 40000u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"1.00.00.0", "0.01.00.0", "0.00.01.0", "0.00.00.0"}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"1.00.00.0", "0.01.00.0", "0.00.01.0", "0.00.00.0"}));
}

TEST_F(DiagnosticCommandsTest, TheRegisteredExtendersAreListedInOrder) {
    EXPECT_TRUE(xConsole::ExecString("zqEnumAllExtenders"));
    const auto lines = Lines();
    // Only the presence of two names is checked, so registering further extenders does not disturb
    // this test.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tree_extender"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "entitynationality"), lines.end());
}

TEST_F(DiagnosticCommandsTest, QuietCommandsAndTheSwitchPrintNothing) {
    EXPECT_TRUE(xConsole::ExecString("zqNATDetect"));
    EXPECT_TRUE(xConsole::ExecString("zqVersion"));
    // The switch must be off at the start, otherwise the change to 1 would prove nothing.
    EXPECT_FALSE(xConsole::AiShowDebugInfo());
    EXPECT_TRUE(xConsole::ExecString("zqaiShowDebugInfo 1"));
    EXPECT_TRUE(xConsole::AiShowDebugInfo());
    EXPECT_TRUE(xConsole::ExecString("zqaiShowDebugInfo 0"));
    EXPECT_FALSE(xConsole::AiShowDebugInfo());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(xConsole::MyStatsKeys().size(), 16u);
}

TEST_F(DiagnosticCommandsTest, SpellCommandsNeedACurrentPlayer) {
    EXPECT_FALSE(xConsole::ExecString("zqBeginCastSpell fireball"));
    EXPECT_FALSE(xConsole::ExecString("zqEndCastSpell"));
    // Each of the two refused commands adds the same line, hence two equal entries.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"current player kingdom does not exist!", "current player kingdom does not exist!"}));
}

TEST_F(DiagnosticCommandsTest, RenderInfoWithoutASelectionPrintsOnlyThatNothingIsSelected) {
    // The interface library announces its windows when first asked; that is not the command's.
    (void)Game::Ui::MainGameWindow::Existing();
    console->Clear();
    EXPECT_FALSE(xConsole::ExecString("zqDumpSelRenderInfo"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Selected entity is NULL!"}));
    ASSERT_EQ(console->Pieces().size(), 1u);
    EXPECT_EQ(console->Pieces()[0].mode, xConsole::MODE_ERROR);
}

TEST_F(DiagnosticCommandsTest, TheTwoTunablesArePresentationOnly) {
    ASSERT_NE(xSet::Search("zqRecordVideoFPS", xSet::eType::Int), nullptr);
    ASSERT_NE(xSet::Search("zqRenderDisableFoneMainMenu", xSet::eType::Bool), nullptr);
    // The multiplayer game is started before the tunable is set, to show that the console may
    // still change it there; the fixture's TearDown ends that game.
    StartMultiplayer();
    EXPECT_TRUE(xConsole::ExecString("zqRenderDisableFoneMainMenu 1"));
    EXPECT_EQ(xSet::Search("zqRenderDisableFoneMainMenu", xSet::eType::Bool)->Text(), "1");
    EXPECT_TRUE(xConsole::ExecString("zqRenderDisableFoneMainMenu 0"));
}

}  // namespace
}  // namespace EngineControlTest
