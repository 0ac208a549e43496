#include "engine/script/Console.h"

#include <gtest/gtest.h>

#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Repository.h"
#include "engine/script/ScriptFixture.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"

namespace {

using ScriptTest::Calls;
using ScriptTest::Refusals;

class ConsoleTest : public ScriptTest::eFixture {};

TEST_F(ConsoleTest, PlainLineReachesTheAtomTyped) {
    EXPECT_TRUE(xConsole::ExecString("zqX 1 2.5 abc"));
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].i, 1);
    EXPECT_EQ(Calls()[0].f, 2.5f);
    EXPECT_EQ(Calls()[0].s, "abc");
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(ConsoleTest, WrongTypeWritesTheExactWarningAndNothingRuns) {
    struct eCase {
        const char* line;
        const char* warning;
    };
    const eCase cases[] = {
        {"zqX abc 2.5 abc", "zqX: type of expr1 is wrong <string> (req <int>)"},
        {"zqX 1.5 2.5 abc", "zqX: type of expr1 is wrong <float> (req <int>)"},
        {"zqX 1 abc abc", "zqX: type of expr2 is wrong <string> (req <float>)"},
        {"zqX 1 2 3", "zqX: type of expr3 is wrong <int> (req <string>)"},
        {"{zqX 1 2 {! 0}}", "zqX: type of expr3 is wrong <bool> (req <string>)"},
        // One argument: the position text is empty.
        {"zqFlag abc", "zqFlag: type of expr is wrong <string> (req <bool>)"},
        {"zqFlag 0.0", "zqFlag: type of expr is wrong <float> (req <bool>)"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.line);
        reports.Clear();
        EXPECT_FALSE(xConsole::ExecString(c.line));
        ASSERT_EQ(reports.Warnings().size(), 1u);
        EXPECT_EQ(reports.Warnings()[0].level, 0);
        EXPECT_EQ(reports.Warnings()[0].text, c.warning);
    }
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Refusals(), 5);
}

TEST_F(ConsoleTest, IntConvertsToFloatAndBool) {
    EXPECT_TRUE(xConsole::ExecString("zqX -3 7 \"12\"\nzqFlag 1\nzqFlag 0\n{zqFlag {expr}}"));
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].i, -3);
    EXPECT_EQ(Calls()[0].f, 7.0f);
    EXPECT_EQ(Calls()[0].s, "12");  // quoted: a text, not a number
    EXPECT_EQ(console.Lines(), (std::vector<string>{"flag 1", "flag 0", "flag 1"}));
}

TEST_F(ConsoleTest, BareTrueAndFalseAreBoolsInEveryConsoleForm) {
    EXPECT_TRUE(xConsole::ExecString("zqFlag true\nzqFlag false\n{zqFlag true}\n{zqFlag {! false}}"));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"flag 1", "flag 0", "flag 1", "flag 1"}));
    // Quoted, in another case, or as a text argument they stay strings.
    EXPECT_FALSE(xConsole::ExecString("zqFlag \"true\""));
    EXPECT_FALSE(xConsole::ExecString("zqFlag TRUE"));
    EXPECT_EQ(reports.Warnings().size(), 2u);
    EXPECT_FALSE(xConsole::ExecString("zqX 1 2.0 true"));
    EXPECT_EQ(reports.Warnings().back().text, "zqX: type of expr3 is wrong <bool> (req <string>)");
}

TEST_F(ConsoleTest, NamesAreFoundWithoutRegardToCaseAndKeepTheirOwn) {
    EXPECT_TRUE(xConsole::ExecString("ZQX 1 2 a"));
    EXPECT_TRUE(xConsole::ExecString("{zqx 1 2 \"B\"}"));
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].s, "B");
    EXPECT_FALSE(xConsole::ExecString("zqx 1 2 3"));
    // The warning names the atom as it was registered.
    EXPECT_EQ(reports.Warnings().at(0).text, "zqX: type of expr3 is wrong <int> (req <string>)");
}

TEST_F(ConsoleTest, BracedCallsRunInOrderAndTolerateBlanks) {
    EXPECT_TRUE(xConsole::ExecString(" {zqFlag 1}{zqFlag  0} {zqX  4 1.0e1 \"x y\"}"));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"flag 1", "flag 0"}));
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].f, 10.0f);
    EXPECT_EQ(Calls()[0].s, "x y");
}

TEST_F(ConsoleTest, BadLinesWriteAClearErrorAndTheRestRuns) {
    struct eCase {
        const char* line;
        const char* error;
    };
    const eCase cases[] = {
        {"zqNoSuch 1", "console(1): unknown command \"zqNoSuch\""},
        {"{zqNoSuch 1}", "console(1,2): unknown command \"zqNoSuch\""},
        {"zqX 1 2", "console(1): \"zqX\" takes 3 argument(s); found 2"},
        {"zqX 1 2 a b", "console(1): \"zqX\" takes 3 argument(s); found more: \"b\""},
        {"{zqX 1 2 \"a\"", "console(1,13): the data ends inside the block opened at line 1, column 1"},
        {"zqX \"1 2 a", "console(1): a double quote is not closed (column 5)"},
        {"zqX 99999999999 2 a", "console(1): an int out of range: 99999999999"},
        {"{zqX 0x1ffffffff 2 a}", "console(1,6): an int out of range: 0x1ffffffff"},
        {"zqX 1 1e99 a", "console(1): a float out of range: 1e99"},
        {"{zqX 1 -3.5e38 a}", "console(1,8): a float out of range: -3.5e38"},
        {"{zqFlag 1} junk", "console(1,12): a braced command \"{...}\" expected"},
        {"{1 2}", "console(1,2): a script call must begin with a name, found \"1\""},
        {"zqThrow", "console(1): \"zqThrow\" failed: out of order"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.line);
        console.Clear();
        EXPECT_FALSE(xConsole::ExecString(c.line));
        EXPECT_EQ(ErrorLines(), (std::vector<string>{string(c.error) + "\n"}));
    }
    // A bad line does not stop the lines after it; the error names its line.
    console.Clear();
    EXPECT_FALSE(xConsole::ExecString("zqFlag 1\nzqNoSuch\n// a comment\n\nzqFlag 0"));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"flag 1", "console(2): unknown command \"zqNoSuch\"", "flag 0"}));
}

TEST_F(ConsoleTest, CallsNestedPastTheBoundAreRefusedAndTheNextLineRuns) {
    string deep;
    for (int i = 0; i < 5000; ++i) deep += "{expr ";
    EXPECT_FALSE(xConsole::ExecString(deep + "\nzqFlag 1"));
    // The "{" past the bound: 256 calls of 6 columns each before it.
    EXPECT_EQ(ErrorLines(), (std::vector<string>{"console(1,1537): script calls nested deeper than 256\n"}));
    EXPECT_EQ(console.Lines().back(), "flag 1");
}

TEST_F(ConsoleTest, HugeLinesEndInAOneLineError) {
    const string name(1 << 20, 'z');
    string manyArguments = "zqX 1 2 a";
    for (int i = 0; i < 100000; ++i) manyArguments += " 7";
    const string cut = "\"" + string(64, 'z') + "...\"";
    string cyrillic = "a";  // two bytes a letter after the "a": the 64th byte is inside one
    for (int i = 0; i < 1000; ++i) cyrillic += "я";
    xSet::eInt& speed = xSet::RegisterInt("zqTestSpeed", 3);
    struct eCase {
        string line;
        string error;
    };
    const eCase cases[] = {
        {name + " 1", "console(1): unknown command " + cut},
        {"{" + name + " 1}", "console(1,2): unknown command " + cut},
        {"{\"" + name + "\"}", "console(1,2): unknown command " + cut},
        {cyrillic, "console(1): unknown command \"" + cyrillic.substr(0, 63) + "...\""},
        {"zqTestSpeed " + name, "console(1): bad value " + cut + " for the int \"zqTestSpeed\""},
        {"zqFlag 1 " + name, "console(1): \"zqFlag\" takes 1 argument(s); found more: " + cut},
        {manyArguments, "console(1): \"zqX\" takes 3 argument(s); found more: \"7\""},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.error);
        console.Clear();
        EXPECT_FALSE(xConsole::ExecString(c.line));
        EXPECT_EQ(ErrorLines(), (std::vector<string>{c.error + "\n"}));
    }
    EXPECT_TRUE(Calls().empty());
    speed.Reset();
}

TEST_F(ConsoleTest, SetVariablesAreAssignedAndPrinted) {
    xSet::eInt& speed = xSet::RegisterInt("zqTestSpeed", 3);
    speed.Reset();
    EXPECT_TRUE(xConsole::ExecString("zqtestspeed 5\nzqTestSpeed"));
    EXPECT_EQ(speed.Get(), 5);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"zqTestSpeed = 5"}));

    console.Clear();
    EXPECT_FALSE(xConsole::ExecString("zqTestSpeed fast"));
    EXPECT_FALSE(xConsole::ExecString("zqTestSpeed 1 2"));
    EXPECT_EQ(speed.Get(), 5);
    EXPECT_EQ(ErrorLines(), (std::vector<string>{"console(1): bad value \"fast\" for the int \"zqTestSpeed\"\n",
                                                 "console(1): \"zqTestSpeed\" takes one value; quote a text that holds blanks\n"}));
    speed.Reset();
}

TEST_F(ConsoleTest, EnteredLinesRunAtTheNextUpdate) {
    xConsole::ResetQueue();
    xConsole::Enter("zqFlag 1");
    xConsole::Enter("zqFlag 0");
    EXPECT_TRUE(console.Lines().empty());
    xConsole::Update();
    EXPECT_EQ(console.Lines(), (std::vector<string>{"flag 1", "flag 0"}));
    xConsole::Update();
    EXPECT_EQ(console.Lines().size(), 2u);
}

// What the console writes while it runs a line, a script or the entered lines is told apart from
// what the rest of the program writes meanwhile (the host prints the former as the answers).
TEST_F(ConsoleTest, RunningCountsTheConsolesOwnRuns) {
    class eWatcher : public xConsole::eOutput {
    public:
        eWatcher() : m_next(xConsole::GetLog()) { xConsole::SetOutput(xConsole::GetDisplay(), this); }
        ~eWatcher() override { xConsole::SetOutput(xConsole::GetDisplay(), m_next); }
        void Write(const string& text) override { running.emplace_back(text, xConsole::Running()); }
        std::vector<std::pair<std::string, int>> running;

    private:
        xConsole::eOutput* m_next;
    };
    xSet::eInt& speed = xSet::RegisterInt("zqTestSpeed", 3);
    xConsole::ResetQueue();
    eWatcher watcher;
    EXPECT_EQ(xConsole::Running(), 0);
    EXPECT_TRUE(xConsole::ExecString("zqTestSpeed"));
    xConsole::eWriter(xConsole::MODE_NORMAL) << "elsewhere" << xConsole::endl;
    EXPECT_FALSE(xConsole::ExecString("zqNoSuchCommand"));
    xConsole::Enter("zqFlag 1");
    xConsole::Update();
    EXPECT_EQ(xConsole::Running(), 0);
    EXPECT_EQ(watcher.running, (std::vector<std::pair<std::string, int>>{{"zqTestSpeed = 3\n", 1},
                                                                          {"elsewhere\n", 0},
                                                                          {"console(1): unknown command \"zqNoSuchCommand\"\n", 1},
                                                                          {"flag 1\n", 1}}));
    speed.Reset();
}

class ConsoleFileTest : public ScriptTest::eFixture {
protected:
    void SetUp() override {
        eFixture::SetUp();
        xIo::xRepository::Reset();
    }
    // Mounting indexes the files there: write first.
    void Mount() { xIo::xRepository::Mount(folder.Path().string(), "/"); }
    void TearDown() override {
        xIo::xRepository::Reset();
        eFixture::TearDown();
    }
    TestSupport::TempFolder folder;
};

TEST_F(ConsoleFileTest, ScriptFileRunsEveryLineAndNamesTheFileInErrors) {
    folder.Write("console/startup.cfg",
                 "\xEF\xBB\xBF// start-up\r\nzqFlag 1\r\nzqNoSuch\r\n{zqX 1 2.5 \"abc\"}\r\n\r\nzqX 1 2.5\r\n");
    Mount();
    EXPECT_FALSE(xConsole::ExecFile("startup"));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"flag 1", "/console/startup.cfg(3): unknown command \"zqNoSuch\"",
                                                    "/console/startup.cfg(6): \"zqX\" takes 3 argument(s); found 2"}));
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].s, "abc");
}

TEST_F(ConsoleFileTest, NamesOfScripts) {
    EXPECT_EQ(xConsole::ScriptResourceName("startup"), "/console/startup.cfg");
    EXPECT_EQ(xConsole::ScriptResourceName("zqStartup"), "/console/zqStartup.cfg");
    EXPECT_EQ(xConsole::ScriptResourceName("/scripts/a.txt"), "/scripts/a.txt");
    EXPECT_EQ(xConsole::ScriptResourceName("/scripts/a"), "/scripts/a.cfg");

    folder.Write("console/zqstartup.cfg", "zqFlag 0\n");
    Mount();
    EXPECT_TRUE(xConsole::ExecFile("zqStartup"));  // resource names ignore case
    EXPECT_EQ(console.Lines(), (std::vector<string>{"flag 0"}));
}

TEST_F(ConsoleFileTest, MissingOrEscapingScriptIsAnError) {
    Mount();
    EXPECT_FALSE(xConsole::ExecFile("nothing_here"));
    EXPECT_FALSE(xConsole::ExecFile("../../etc/passwd"));
    const auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "console script \"nothing_here\" not found (/console/nothing_here.cfg)\n");
}

TEST_F(ConsoleFileTest, TheSampleStartupScriptRuns) {
    ASSERT_TRUE(TestSupport::MountSampleData());
    xSet::RegisterString("g_splash_name", "");
    xSet::RegisterFloat("zqBehaviour_UpdatePeriod", 0.1f);  // the game's, which the script prints
    xSet::RegisterFloat("zqLevelUpSpeed", 1.0f);            // the game's, which the script sets
    xSet::RegisterFloat("zqRepair_Speed", 1.0f);            // the same
    EXPECT_TRUE(xConsole::ExecFile("startup"));
    EXPECT_TRUE(ErrorLines().empty());
    xSet::Find("g_splash_name")->Reset();
    xSet::Find("zqLevelUpSpeed")->Reset();
    xSet::Find("zqRepair_Speed")->Reset();
}

}  // namespace
