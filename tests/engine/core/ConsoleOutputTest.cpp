/*
 * Follows console text from a writer through the output installed on the display and on to the
 * debug log. The tests hook the debug log to collect its lines and install outputs that record
 * what passes through them. Both the hook and the outputs are global state, so the helper objects
 * install them when made and take them away when they go, and each must be destroyed before the
 * next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/platform/Debugger.h"

namespace {
// What the game's console logger does: sits between the display and the log.
class Logger : public xConsole::eOutput {
public:
    // Remembers the log as the next in line before taking the display, so text can still be passed
    // on and the destructor can put the log back.
    Logger() : m_next(xConsole::GetLog()) { xConsole::SetOutput(xConsole::GetDisplay(), this); }
    ~Logger() override { xConsole::SetOutput(xConsole::GetDisplay(), m_next); }
    void Write(const string& text) override {
        texts.push_back(text);
        if (m_next) m_next->Write(text);
    }
    std::vector<std::string> texts;

private:
    xConsole::eOutput* m_next;
};

// The hook holds a pointer to this object, so the destructor clears it before the lines are gone.
struct DebugLog {
    DebugLog() {
        xPlatform::SetDebugOutputHook([this](const char* text) { lines.push_back(text); });
    }
    ~DebugLog() { xPlatform::SetDebugOutputHook({}); }
    std::vector<std::string> lines;
};
}  // namespace

TEST(ConsoleOutput, TextReachesTheDebugLogThroughTheChain) {
    DebugLog log;
    // The writer is a temporary: it hands over its text at the end of this statement, so the log
    // can be checked on the next line.
    xConsole::eWriter(0) << "one" << xConsole::endl;
    EXPECT_EQ(std::vector<std::string>{"one\n"}, log.lines);
}

TEST(ConsoleOutput, AnOutputInstalledOnTheDisplayForwardsAndIsRemovedAgain) {
    DebugLog log;
    {
        Logger logger;
        xConsole::eWriter(0) << "two" << xConsole::endl;
        EXPECT_EQ(std::vector<std::string>{"two\n"}, logger.texts);
    }
    xConsole::eWriter(0) << "three" << xConsole::endl;
    EXPECT_EQ((std::vector<std::string>{"two\n", "three\n"}), log.lines);
}

TEST(ConsoleOutput, OnlyTheDisplayTakesAnOutput) {
    DebugLog log;
    Logger logger;
    // The logger must stay in place and the log must stay reachable: the text below arrives at
    // both.
    xConsole::SetOutput(xConsole::GetLog(), nullptr);  // not the display: nothing changes
    xConsole::eWriter(0) << "four";
    EXPECT_EQ(std::vector<std::string>{"four"}, logger.texts);
    EXPECT_EQ(std::vector<std::string>{"four"}, log.lines);
}

// An output that sorts texts by kind (the host's: errors to stderr) is told each writer's mode;
// one that takes plain texts only still gets them all.
TEST(ConsoleOutput, AnOutputIsToldTheModeOfEachText) {
    // Records without forwarding, so only its own list is checked.
    class eSorter : public xConsole::eOutput {
    public:
        eSorter() : m_next(xConsole::GetLog()) { xConsole::SetOutput(xConsole::GetDisplay(), this); }
        ~eSorter() override { xConsole::SetOutput(xConsole::GetDisplay(), m_next); }
        // The -1 marks a text that came without a mode; were one delivered this way, the
        // comparison at the end would fail.
        void Write(const string& text) override { texts.emplace_back(text, -1); }
        void WriteInMode(const string& text, int mode) override { texts.emplace_back(text, mode); }
        std::vector<std::pair<std::string, int>> texts;

    private:
        xConsole::eOutput* m_next;
    };
    DebugLog log;
    eSorter sorter;
    xConsole::eWriter(xConsole::MODE_NORMAL) << "said" << xConsole::endl;
    xConsole::eWriter(xConsole::MODE_ERROR) << "failed" << xConsole::endl;
    xConsole::eWriter(xConsole::MODE_INFO) << "noted";
    EXPECT_EQ(sorter.texts, (std::vector<std::pair<std::string, int>>{
                                {"said\n", xConsole::MODE_NORMAL}, {"failed\n", xConsole::MODE_ERROR}, {"noted", xConsole::MODE_INFO}}));
}
