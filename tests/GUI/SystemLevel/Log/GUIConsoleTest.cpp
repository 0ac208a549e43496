/*
 * Checks that the GUI's logging macros write each message twice: to a log, with the place of the
 * call in front, and to the console, with a short "GUI: " prefix. Both outputs are captured, so
 * line endings and console mode can be compared too.
 */
#include "GUI/SystemLevel/Log/GUIConsole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/GuiTestSupport.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(GUIConsole, AnErrorGoesToTheErrorLogAndTheConsole) {
    GuiTest::LogLines errors(1);
    xConsole::eCapture console;
    GUI_WRITE_ERR("x");
    ASSERT_EQ(1u, errors.lines.size());
    EXPECT_THAT(errors.lines[0], HasSubstr("GUIConsoleTest.cpp("));
    EXPECT_THAT(errors.lines[0], HasSubstr("[GUI"));
    EXPECT_THAT(errors.lines[0], EndsWith("() ] x\r\n"));
    EXPECT_EQ("GUI: x\n", console.Text());
    ASSERT_FALSE(console.Pieces().empty());
    EXPECT_EQ(xConsole::MODE_ERROR, console.Pieces()[0].mode);
}

TEST(GUIConsole, ALogLineAndThePrintfForms) {
    GuiTest::LogLines debug(0);
    xConsole::eCapture console;
    GUI_WRITE_LOG("loaded %d windows from %s", 3, "skin");
    // With arguments a std::string format is expanded as well, so "100%% %s" gives "100% done".
    GUI_WRITE_LOG(std::string("100%% %s"), "done");
    // Without arguments the text is not treated as a format, so its single percent sign survives.
    GUI_WRITE_LOG("100% plain");
    EXPECT_TRUE(debug.Contains("() ] loaded 3 windows from skin"));
    EXPECT_TRUE(debug.Contains("() ] 100% done"));
    EXPECT_TRUE(debug.Contains("() ] 100% plain"));
    EXPECT_EQ("GUI: loaded 3 windows from skin\nGUI: 100% done\nGUI: 100% plain\n", console.Text());
    EXPECT_EQ(xConsole::MODE_NORMAL, console.Pieces()[0].mode);
}

}  // namespace
