/*
 * Checks the two dumps of a state tree, XGML to a file and HTML or plain text to a stream, against
 * golden files, counted fragments or lists of lines. The dumps describe the structure, so the
 * tests register states and transitions but send no events. The XGML tests also look at the id
 * table behind XgmlIds, which has to be empty after a save whether it succeeded or failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "StateTreeFixture.h"
#include "engine/core/DebugCapture.h"
#include "gamestates/XgmlIds.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace StateTests {
namespace {

// Reads in binary, so line ends are compared byte for byte. A missing file is recorded with
// EXPECT, since ASSERT needs a function that returns void; the result is then an empty string and
// the caller's comparison fails as well.
std::string Golden(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(TestPaths::SourceDir()) / "tests/gamestates/golden" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "missing golden file " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(StateTreeFixture, TheXgmlDumpEqualsTheGoldenFile) {
    Start();
    TestSupport::TempFolder folder;
    const std::string path = folder / "states.xgml";
    ASSERT_TRUE(manager.SaveAsXGML(path));
    EXPECT_EQ(TestSupport::TempFolder::Read(path), Golden("StateTree.xgml"));
    // The id table is reached without the manager and outlives the save, so leftover ids could
    // change the numbering of the next dump.
    EXPECT_TRUE(GameStates::XgmlIds().empty());
    // A second dump is the same: nothing is left over from the first.
    ASSERT_TRUE(manager.SaveAsXGML(path));
    EXPECT_EQ(TestSupport::TempFolder::Read(path), Golden("StateTree.xgml"));
}

TEST(StateDumpTest, TheXgmlOfOneLeafHasTheEntryExitAndLeafNodesAndOneEdge) {
    // Init takes over this raw pointer, so the test does not delete the root.
    auto* root = new TestContainer(".", "GameStateMain");
    TestState* leaf = root->Leaf("GameStateInitEngine");
    root->RegisterTransition(nullptr, EV_STARTUP, "evStartup", leaf);
    GameStates::StateManager manager;
    manager.Init(root);
    TestSupport::TempFolder folder;
    ASSERT_TRUE(manager.SaveAsXGML(folder / "one.xgml"));
    const std::string text = TestSupport::TempFolder::Read(folder / "one.xgml");
    for (int id : {0, 1, 2})
        EXPECT_NE(text.find("<attribute key=\"id\" type=\"int\">" + std::to_string(id) + "</attribute>"), std::string::npos);
    // The entry point has id 0, the exit point 1 and the leaf 2, so the transition from null to
    // the leaf becomes an edge from 0 to 2.
    EXPECT_NE(text.find("\t\t<section name=\"edge\">\n"
                        "\t\t\t<attribute key=\"source\" type=\"int\">0</attribute>\n"
                        "\t\t\t<attribute key=\"target\" type=\"int\">2</attribute>\n"),
              std::string::npos)
        << text;
}

TEST_F(StateTreeFixture, AnXgmlDumpThatCannotBeCreatedIsRefusedNamingTheFile) {
    Start();
    TestSupport::TempFolder folder;
    // The folder "missing" does not exist, so the file cannot be opened for writing. Nothing may
    // be created on the way, and exactly one error has to name the path.
    const std::string path = folder / "missing/states.xgml";
    xDebug::eCapture reports;
    EXPECT_FALSE(manager.SaveAsXGML(path));
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].text.find(path), std::string::npos) << reports.Errors()[0].text;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(GameStates::XgmlIds().empty());
}

TEST_F(StateTreeFixture, AnXgmlDumpCutShortKeepsTheEarlierDump) {
    Start();
    TestSupport::TempFolder folder;
    // An existing dump is put in place first, to show that a failed save does not touch it.
    const std::string path = folder.Write("states.xgml", "earlier dump");
    xDebug::eCapture reports;
    {
        // The dump of this tree does not fit under the limit, so opening succeeds and writing
        // fails partway. The inner scope keeps the limit to this one save.
        TestSupport::FileSizeLimit limit(4096);
        EXPECT_FALSE(manager.SaveAsXGML(path));
    }
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].text.find("Cannot write the state machine dump \"" + path + "\": "), std::string::npos)
        << reports.Errors()[0].text;
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "earlier dump");
    // The partial output must not stay behind under its temporary name beside the target.
    EXPECT_FALSE(std::filesystem::exists(path + ".new~"));
    EXPECT_TRUE(GameStates::XgmlIds().empty());
}

TEST_F(StateTreeFixture, TheHtmlDumpEqualsTheGoldenFile) {
    Start();
    std::ostringstream out;
    // The second argument selects the format: true gives HTML, false plain text.
    manager.DumpInfo(out, true);
    EXPECT_EQ(out.str(), Golden("StateTree.html"));
}

TEST(StateDumpTest, TheHtmlTableOfTwoChildrenWithoutTransitionsIsEmpty) {
    TestContainer group(".", "GameStateGroup");
    group.Leaf("GameStateA");
    group.Leaf("GameStateB");
    std::ostringstream out;
    group.DumpInfo(out, true);
    const std::string text = out.str();
    const std::string empty = "<td><p>&nbsp;</p></td>";
    // Two children make a table of three rows by three columns, and without transitions each of
    // the 3 x 3 = 9 cells holds only the blank. Searching on from at + 1 finds the next match and
    // not the same one again.
    size_t cells = 0;
    for (size_t at = text.find(empty); at != std::string::npos; at = text.find(empty, at + 1)) ++cells;
    EXPECT_EQ(cells, 9u);
    size_t rows = 0;
    for (size_t at = text.find("<tr>"); at != std::string::npos; at = text.find("<tr>", at + 1)) ++rows;
    EXPECT_EQ(rows, 4u);  // the heading row and three rows of cells
}

TEST_F(StateTreeFixture, ThePlainDumpListsEachContainersStatesAndTransitionsAfterTheLogPrefix) {
    Start();
    std::ostringstream out;
    manager.DumpInfo(out, false);
    std::vector<std::string> messages;
    std::istringstream lines(out.str());
    // The prefix holds a source path and a line number that change with the build folder and with
    // edits, so it is matched loosely and cut off. The captured rest keeps its leading tab, which
    // sets list items apart from headings.
    const std::regex prefix(R"(^.*StateContainer\.cpp\(\d+\):   \[GameStatesDumpInfo\(\) \] (.*)$)");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        // A line without the prefix ends the test here, because the match holds no message to
        // collect.
        ASSERT_TRUE(std::regex_match(line, match, prefix)) << line;
        messages.push_back(match[1]);
    }
    // The root's block is finished before Game's begins, so a nested container is listed after its
    // parent and not inside it. Rows keep their order of registration.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "GameStateMain::DumpInfo: 2 game states:",
                            "\tGameStateMenu",
                            "\tGameStateGame",
                            "GameStateMain::DumpInfo: 4 transitions:",
                            "\t['[ENTRY POINT]' --> 'GameStateMenu' with 'evStartup']",
                            "\t['GameStateMenu' --> 'GameStateGame' with 'evSingleGame']",
                            "\t['GameStateGame' --> 'GameStateMenu' with 'evBackToMainMenu']",
                            "\t['GameStateGame' --> 'GameStateMenu' with 'evQuit']",
                            "GameStateMain::DumpInfo OK",
                            "GameStateGame::DumpInfo: 2 game states:",
                            "\tGameStateLoad",
                            "\tGameStatePlay",
                            "GameStateGame::DumpInfo: 3 transitions:",
                            "\t['[ENTRY POINT]' --> 'GameStateLoad' with 'evSingleGame']",
                            "\t['GameStateLoad' --> 'GameStatePlay' with 'evDone']",
                            "\t['GameStatePlay' --> '[EXIT POINT]' with 'evBackToMainMenu']",
                            "GameStateGame::DumpInfo OK",
                        }));
}

}  // namespace
}  // namespace StateTests
