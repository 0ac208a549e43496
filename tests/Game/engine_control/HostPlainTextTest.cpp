// The host's plain line of a game text (what it prints of the event log): the keys resolved through
// the interface's localization table, each tag a blank, runs of blanks one, none at either end.
#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "Game/gui/GuiStartupFixture.h"
#include "Game/gui/InitGUI.h"
#include "host/GameReport.h"

namespace {

using GuiStartupTest::GuiStartup;

TEST_F(GuiStartup, TheHostsPlainTextResolvesKeysAndPartsWhatTagsPart) {
    Game::InitGUI(GUI::PLATFORM_PC);
    ASSERT_NE(Game::GetLocalizerText(), nullptr);
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"#ui_Log_research<block>#strong_ale_name</block>", "Research finished: Strong ale"},
        {"#ui_Log_build<block> #tavern_name</block>", "Construction finished: Tavern"},
        {"#ui_Log_treasure", "The treasury is running low"},
        {"  plain\ttext \n", "plain text"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Host::PlainText(c.text), c.plain) << c.text;
}

}  // namespace
