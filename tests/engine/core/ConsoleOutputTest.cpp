#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/platform/Debugger.h"

namespace {
// What the game's console logger does: sits between the display and the log.
class Logger : public xConsole::eOutput {
public:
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
    xConsole::SetOutput(xConsole::GetLog(), nullptr);  // not the display: nothing changes
    xConsole::eWriter(0) << "four";
    EXPECT_EQ(std::vector<std::string>{"four"}, logger.texts);
    EXPECT_EQ(std::vector<std::string>{"four"}, log.lines);
}
