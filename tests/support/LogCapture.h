#pragma once
// Header-only: tests that include it link StdLibrary through their area.
// Fresh log channels in a temporary profile folder, with the debugger output and the lines of
// both channels recorded. The channels are closed again at the end so that the next test starts
// from its own folder.
#include <string>
#include <vector>

#include "StdLibrary/Std/ILogOutput.h"
#include "StdLibrary/Std/LogManager.h"
#include "engine/platform/Debugger.h"
#include "support/TempFolder.h"

namespace TestSupport {

class RecordingOutput : public LogManager::ILogOutput {
public:
    void Write(const char* text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

class LogCapture {
public:
    LogCapture() {
        LogManager::Close();
        xPlatform::SetDebugOutputHook([this](const char* text) { debugOutput.emplace_back(text); });
    }
    ~LogCapture() {
        LogManager::Close();
        xPlatform::SetDebugOutputHook({});
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Records the lines of a channel from now on, without the time prefix of the files.
    void Record(int channel) { LogManager::AddOutput(channel, channel == 0 ? &debug : &error); }

    std::string Folder() const { return m_profile.Folder().Path().string(); }
    std::string DebugFile() const { return TestSupport::TempFolder::Read(Folder() + "/ZQ_Debug.log"); }
    std::string ErrorFile() const { return TestSupport::TempFolder::Read(Folder() + "/ZQ_Error.log"); }

    RecordingOutput debug;
    RecordingOutput error;
    std::vector<std::string> debugOutput;

private:
    TestSupport::ScopedProfileFolder m_profile;
};

}  // namespace TestSupport
