/*
 * Follows log text from the streams and LogLine through the error and debug channels to the files,
 * the added outputs and the debugger. The fixture's capture supplies the profile folder and
 * records what arrives. The channels are global state: the first line after a Close builds them
 * again, and they take their folder from the environment at that time. Tests that want another
 * folder therefore set it before they log. The last tests use FileOutput and the flag rule for
 * file names directly.
 */
#include "StdLibrary/Std/LogManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "StdLibrary/Std/FileOutput.h"
#include "support/LogCapture.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ProfileFolder.h"
#include "support/BoxCapture.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class LogChannels : public testing::Test {
protected:
    // The framework builds a new fixture object for each test, so each test starts with a capture
    // of its own.
    TestSupport::LogCapture logs;
};

// An error line also runs through the debug channel. Each of the two passes the text to the
// debugger, hence the two equal entries, and the time stamp appears in the files but not there.
TEST_F(LogChannels, ErrorLineReachesBothFilesAndTheDebuggerTwice) {
    StdLib::ErrorStream() << "abc" << std::endl;

    EXPECT_THAT(logs.ErrorFile(), MatchesRegex("[0-9]+\\.[0-9]{4}: abc\r\n"));
    EXPECT_THAT(logs.DebugFile(), MatchesRegex("[0-9]+\\.[0-9]{4}: abc\r\n"));
    EXPECT_THAT(logs.debugOutput, ElementsAre("abc\r\n", "abc\r\n"));
}

TEST_F(LogChannels, DebugLineReachesOnlyTheDebugLog) {
    StdLib::LogLine("only debug");

    EXPECT_THAT(logs.DebugFile(), MatchesRegex("[0-9]+\\.[0-9]{4}: only debug\r\n"));
    EXPECT_EQ("", logs.ErrorFile());
    EXPECT_THAT(logs.debugOutput, ElementsAre("only debug\r\n"));
}

// The stamps count real time from the start of the run. The game's clock is no measure of it:
// the host paces that one from a start of its own (1 s), taken after the log's start, and it
// stands still within a frame.
TEST_F(LogChannels, TimePrefixCountsRealSecondsSinceLoadWhateverTheGamesClockReads) {
    // The start tick is in milliseconds and the time source in nanoseconds, hence the factor of a
    // million. Adding 12.5 s to the start gives the stamp 12.5000, and 0.25 s more gives 12.7500.
    const uint64_t loadNs = uint64_t{LogManager::GetStartTick()} * 1'000'000ull;
    uint64_t real = loadNs + 12'500'000'000ull;
    // Captured by reference, so the later addition to real moves the time on without setting the
    // source again.
    xPlatform::SetRealTimeSource([&real] { return real; });
    // The game's clock is held at one value; stamps taken from it would be equal for both lines.
    xPlatform::SetClockSource([] { return 1'000'000'000ull; });
    StdLib::LogLine("late");
    real += 250'000'000ull;
    StdLib::LogLine("later");
    // Both sources are taken out before the test ends, because one of them refers to a local
    // variable.
    xPlatform::SetClockSource({});
    xPlatform::SetRealTimeSource({});

    EXPECT_EQ("12.5000: late\r\n12.7500: later\r\n", logs.DebugFile());
}

TEST_F(LogChannels, EachStartKeepsThePreviousRunAsOld) {
    StdLib::LogLine("first run");
    // Closing ends the first run. The next line opens the logs anew, and the existing files are
    // kept under the .old name.
    LogManager::Close();
    StdLib::LogLine("second run");

    const std::string debugOld = TestSupport::TempFolder::Read(logs.Folder() + "/ZQ_Debug.log.old");
    EXPECT_THAT(debugOld, MatchesRegex("[0-9.]+: first run\r\n"));
    EXPECT_THAT(logs.DebugFile(), MatchesRegex("[0-9.]+: second run\r\n"));
    // No line went to the error channel in the first run, yet its log has an old copy, so the file
    // is created even when nothing is written to it.
    EXPECT_TRUE(std::filesystem::exists(logs.Folder() + "/ZQ_Error.log.old"));

    // Only one older run is kept: after the third start the .old file holds the second run, and
    // the text of the first is gone.
    LogManager::Close();
    StdLib::LogLine("third run");
    EXPECT_THAT(TestSupport::TempFolder::Read(logs.Folder() + "/ZQ_Debug.log.old"),
                MatchesRegex("[0-9.]+: second run\r\n"));
}

TEST_F(LogChannels, LinesEndWithCarriageReturnAndLineFeedWhateverEndedThem) {
    logs.Record(LogManager::DebugChannel);
    StdLib::LogStream() << "x\r\n";
    StdLib::LogStream() << "y\r";
    StdLib::LogStream() << "z\n";

    // A carriage return and a line feed each end a line on their own. So "x\r\n" gives x and then
    // an empty line, and three writes make four lines.
    EXPECT_THAT(logs.debug.lines, ElementsAre("x\r\n", "\r\n", "y\r\n", "z\r\n"));
}

TEST_F(LogChannels, LongLineIsWrittenWhole) {
    logs.Record(LogManager::DebugChannel);
    const std::string line(5000, 'q');
    StdLib::LogStream() << line << '\n';

    EXPECT_THAT(logs.debug.lines, ElementsAre(line + "\r\n"));
    EXPECT_THAT(logs.DebugFile(), MatchesRegex("[0-9.]+: q{5000}\r\n"));
}

TEST_F(LogChannels, FlushDoesNotWriteAnUnfinishedLine) {
    logs.Record(LogManager::DebugChannel);
    // The unfinished text waits between separate LogStream() calls, which is why " done" joins it
    // below and both come out as one line.
    StdLib::LogStream() << "partial" << std::flush;
    EXPECT_TRUE(logs.debug.lines.empty());

    StdLib::LogStream() << " done" << std::endl;
    EXPECT_THAT(logs.debug.lines, ElementsAre("partial done\r\n"));
}

TEST_F(LogChannels, AddedOutputsAreKeptOnceAndInOrder) {
    TestSupport::RecordingOutput a, b;
    LogManager::AddOutput(LogManager::DebugChannel, &a);
    LogManager::AddOutput(LogManager::DebugChannel, &a);
    LogManager::AddOutput(LogManager::DebugChannel, &b);
    LogManager::RemoveOutput(LogManager::DebugChannel, &logs.error);  // absent: nothing happens

    const auto& outputs = LogManager::Channels()[LogManager::DebugChannel].outputs;
    // The channel's own file output takes the first place, so the two added outputs make three;
    // the second AddOutput of a changed nothing.
    ASSERT_EQ(3u, outputs.size());
    EXPECT_EQ(LogManager::GetFileOutput(LogManager::DebugChannel), outputs[0]);
    EXPECT_EQ(&a, outputs[1]);
    EXPECT_EQ(&b, outputs[2]);

    StdLib::LogLine("once");
    EXPECT_THAT(a.lines, ElementsAre("once\r\n"));

    LogManager::RemoveOutput(LogManager::DebugChannel, &a);
    StdLib::LogLine("again");
    EXPECT_THAT(a.lines, ElementsAre("once\r\n"));
    EXPECT_THAT(b.lines, ElementsAre("once\r\n", "again\r\n"));
}

TEST_F(LogChannels, ErrorLineGoesToErrorOutputsBeforeDebugOutputs) {
    std::vector<std::string> order;
    // Both outputs write into one shared list, so the order between the two channels can be read
    // from it. The tag tells which output got the text.
    struct Tagged : LogManager::ILogOutput {
        Tagged(std::vector<std::string>& o, std::string t) : order(o), tag(std::move(t)) {}
        void Write(const char* text) override { order.push_back(tag + ":" + text); }
        std::vector<std::string>& order;
        std::string tag;
    } debug(order, "debug"), error(order, "error");
    LogManager::AddOutput(LogManager::DebugChannel, &debug);
    LogManager::AddOutput(LogManager::ErrorChannel, &error);

    LogManager::Write(LogManager::ErrorChannel, "e\r\n");
    // There is no channel 7, and the text reaches no output: the list below has two entries, both
    // from the line before.
    LogManager::Write(7, "ignored\r\n");

    EXPECT_THAT(order, ElementsAre("error:e\r\n", "debug:e\r\n"));
}

TEST_F(LogChannels, StandardNamesAreInTheProfileFolder) {
    const std::string narrow = logs.Folder();
    const std::wstring folder(narrow.begin(), narrow.end());
    EXPECT_EQ(folder + L"/ZQ_Debug.log", LogManager::GetStdLogFileName());
    EXPECT_EQ(folder + L"/ZQ_Error.log", LogManager::GetStdErrFileName());
    EXPECT_EQ(6, LogManager::GetFileOutput(LogManager::DebugChannel)->Flags());
}

// A relative profile folder is below the folder the run started in, for the logs as for the rest:
// their names are absolute there (flags 6), never taken beside the executable.
TEST_F(LogChannels, ARelativeProfileFolderHoldsTheLogsBelowTheStartFolder) {
    const std::filesystem::path relative = std::filesystem::relative(logs.Folder(), std::filesystem::current_path());
    ASSERT_TRUE(relative.is_relative()) << relative;
    // Has to come before the first log line, since that line builds the channels with the folder
    // found here.
    setenv("TARVANE_PROFILE_DIR", relative.c_str(), 1);
    StdLib::LogLine("here");
    const std::filesystem::path debugName(LogManager::GetStdLogFileName());
    EXPECT_TRUE(debugName.is_absolute()) << debugName;
    // Compares the files themselves and not the spelling, because an absolute name made from a
    // relative one can still contain ".." parts.
    EXPECT_TRUE(std::filesystem::equivalent(debugName, std::filesystem::path(logs.Folder()) / "ZQ_Debug.log")) << debugName;
    EXPECT_EQ(6, LogManager::GetFileOutput(LogManager::DebugChannel)->Flags());
    EXPECT_EQ(6, LogManager::GetFileOutput(LogManager::ErrorChannel)->Flags());
    EXPECT_THAT(logs.DebugFile(), MatchesRegex("[0-9.]+: here\r\n"));
}

TEST_F(LogChannels, MissingProfileFoldersAreCreated) {
    // Neither a nor b exists yet, so more than one level has to be created.
    const std::string nested = logs.Folder() + "/a/b";
    setenv("TARVANE_PROFILE_DIR", nested.c_str(), 1);
    StdLib::LogLine("deep");
    EXPECT_THAT(TestSupport::TempFolder::Read(nested + "/ZQ_Debug.log"), MatchesRegex("[0-9.]+: deep\r\n"));
}

// A log that cannot be created while the channels are built is reported on stderr, with no box
// and no report into the half-built channels; logging goes on into what remains.
TEST_F(LogChannels, UnopenableLogIsReportedOnStderrWhileBuilding) {
    TestSupport::BoxCapture boxes;
    TestSupport::TempFolder folder;
    // A regular file in the place of the folder: nothing can be created below it, so both logs
    // fail to open.
    const std::string regularFile = folder.Write("plain", "not a folder");
    setenv("TARVANE_PROFILE_DIR", regularFile.c_str(), 1);

    testing::internal::CaptureStderr();
    // Called directly, so that the channels are built while stderr is being captured.
    LogManager::Init();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_THAT(err, testing::HasSubstr("ZQ_Debug.log: Cannot create log file"));
    EXPECT_THAT(err, testing::HasSubstr("ZQ_Error.log: Cannot create log file"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(LogManager::GetFileOutput(LogManager::DebugChannel)->IsOpen());

    // Drops what building the channels sent to the debugger, so that the list below holds the new
    // line alone. That line still passes through both channels although neither has a file.
    logs.debugOutput.clear();
    StdLib::ErrorStream() << "still logged" << std::endl;
    EXPECT_THAT(logs.debugOutput, ElementsAre("still logged\r\n", "still logged\r\n"));
}

TEST(LogFileNames, AbsoluteNamesGetFlagsSixOthersSeven) {
    struct Case {
        const wchar_t* name;
        int32_t flags;
    };
    // Absolute means a leading slash, two leading backslashes, or a letter followed by a colon,
    // even without a slash after it as in z:log. A single backslash, a digit before the colon, an
    // empty name and null count as relative.
    const Case cases[] = {
        {L"/home/player/ZQ_Debug.log", 6},
        {L"C:\\Games\\ZQ_Debug.log", 6},
        {L"z:log", 6},
        {L"\\\\server\\share\\log", 6},
        {L"ZQ_Debug.log", 7},
        {L"logs/ZQ_Debug.log", 7},
        {L"\\single", 7},
        {L"1:log", 7},
        {L"", 7},
        {nullptr, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.flags, LogManager::LogFileFlags(c.name)) << (c.name ? std::wstring(c.name).size() : 0);
    }
}

TEST(FileOutputTest, RelativeNameLandsInTheExecutableFolder) {
    const std::string folder = xPlatform::ExecutableFolder() + "/diag-relative-logs";
    // This folder lies beside the executable and not in a temporary place, so leftovers of a
    // broken run are removed first and the folder itself at the end.
    std::filesystem::remove_all(folder);
    {
        LogManager::FileOutput output(L"diag-relative-logs/run.log", LogManager::LogFileFlags(L"diag-relative-logs/run.log"));
        EXPECT_EQ(folder + "/run.log", output.FullName());
        output.Write("line\r\n");
        // Read while the output is still open, so a written line must have reached the file by the
        // time Write returns.
        EXPECT_THAT(TestSupport::TempFolder::Read(folder + "/run.log"), MatchesRegex("[0-9.]+: line\r\n"));
    }
    std::filesystem::remove_all(folder);
}

TEST(FileOutputTest, WithoutFlagsWritesTheTextAlone) {
    TestSupport::TempFolder folder;
    const std::string name = folder / "plain.log";
    {
        // With flags 0 there is no time stamp. The inner block closes the file before it is read
        // back, and the null text adds nothing to it.
        LogManager::FileOutput output(name.c_str(), 0);
        output.Write("a\r\n");
        output.Write(nullptr);
    }
    EXPECT_EQ("a\r\n", TestSupport::TempFolder::Read(name));
}

TEST(FileOutputTest, UnopenableFileOutsideTheChannelsFailsItsAssertion) {
    TestSupport::LogCapture logs;
    // The channels must be complete first: a file that fails to open while they are being built is
    // reported on stderr, and this test wants the box of the failed assertion.
    LogManager::Init();
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    TestSupport::TempFolder folder;
    const std::string regularFile = folder.Write("plain", "x");

    LogManager::FileOutput output((regularFile + "/sub.log").c_str(), 0);
    // Writing to an output without an open file drops the text and raises no second box.
    output.Write("lost\r\n");

    EXPECT_FALSE(output.IsOpen());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_THAT(boxes.Boxes()[0].text,
                MatchesRegex("AssertEx failed, fs.is_open\\(\\), Cannot create log file, .*FileOutput.cpp, "
                             "LogManager::FileOutput::Open, [0-9]+"));
}

}  // namespace
