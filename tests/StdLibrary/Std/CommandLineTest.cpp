// Splitting the process command line and asking it for options.
#include "StdLibrary/Std/CommandLine.h"

#include <gtest/gtest.h>

#include "support/BoxCapture.h"

namespace {

using Args = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Args arguments;
};

// A quote ends the argument before it as well as opening a new one, so a"b c"d becomes three
// arguments. An empty pair of quotes gives an empty argument, while an unclosed quote drops
// everything from there on.
TEST(CommandLineTest, SplitsAtBlanksAndKeepsQuotedRuns) {
    const SplitCase cases[] = {
        {"game.exe -editor", {"game.exe", "-editor"}},
        {"  game.exe    -editor  ", {"game.exe", "-editor"}},
        {"game.exe   ", {"game.exe"}},
        {"\"c:/my games/game.exe\" \"-editor\"", {"c:/my games/game.exe", "-editor"}},
        {"game.exe \"\" x", {"game.exe", "", "x"}},
        {"game.exe a\"b c\"d", {"game.exe", "a", "b c", "d"}},
        {"game.exe -xbox \"unclosed -editor", {"game.exe", "-xbox"}},
        {"", {}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(StdLib::CommandLine(c.line).Arguments(), c.arguments) << c.line;
}

TEST(CommandLineTest, OptionsAreWholeArgumentsAfterTheProgramPath) {
    // The first argument stands for the program path and is not searched. The second parameter of
    // HasOption asks for exact case: "-editor" is found through "-EDITOR" only when it is false.
    const StdLib::CommandLine line("-editor -EDITOR -xboxx");
    EXPECT_TRUE(line.HasOption("-editor", false));
    EXPECT_FALSE(line.HasOption("-editor", true)) << "only the program's path is written so";
    EXPECT_TRUE(line.HasOption("-EDITOR", true));
    EXPECT_FALSE(line.HasOption("-xbox", false)) << "one more character is another option";
    EXPECT_FALSE(line.HasOption(nullptr, false));
    EXPECT_FALSE(StdLib::CommandLine("-editor").HasOption("-editor", false)) << "the program's own path";
    EXPECT_TRUE(StdLib::CommandLine("game -XBOX").HasOption("-xbox", false));
    EXPECT_FALSE(StdLib::CommandLine("game -XBOX").HasOption("-xbox", true));
}

// The constructor reports the null line once and still leaves a usable object with no arguments.
TEST(CommandLineTest, ANullLineIsAFailedAssertion) {
    TestSupport::BoxCapture boxes;
    const StdLib::CommandLine line(nullptr);
    EXPECT_TRUE(line.Arguments().empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("cmdLine != NULL"), std::string::npos);
}

}  // namespace
