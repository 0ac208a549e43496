#include "StdLibrary/Std/LogManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "StdLibrary/Std/Assert.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CodePage.h"
#include "engine/platform/Debugger.h"
#include "engine/platform/ProfileFolder.h"

namespace LogManager {
namespace {

// Taken when the library is loaded (the time prefix of every log line counts from here), or
// earlier when another static object logs first.
uint32_t StartTick() {
    static const uint32_t tick = xPlatform::RealTickCount();
    return tick;
}
[[maybe_unused]] const uint32_t g_startTickAtLoad = StartTick();

// Plain flags stay readable while other static objects are destroyed at process exit.
bool g_building = false;
bool g_closedForExit = false;

struct ChannelStore {
    std::unique_ptr<std::array<Channel, 2>> channels;
    ~ChannelStore() {
        channels.reset();
        g_closedForExit = true;
    }
};

ChannelStore& Store() {
    static ChannelStore store;
    return store;
}

bool IsChannel(int channel) { return channel == DebugChannel || channel == ErrorChannel; }

void Open(Channel& channel, const wchar_t* fileName) {
    channel.fileOutput = std::make_unique<FileOutput>(fileName, LogFileFlags(fileName));
    channel.outputs.insert(channel.outputs.begin(), channel.fileOutput.get());
}

const wchar_t* BuildStdName(std::wstring& buffer, const char* fileName) {
    const std::string profile = xIo::ProfilePath();
    std::wstring converted;
    const bool convertedAll = xPlatform::MultiByteToWide(xPlatform::CP_THREAD_ACP, profile, converted);
    // A failed conversion is reported and the name is still completed from what was converted.
    Assert(convertedAll);
    buffer = converted;
    buffer += L'/';
    for (const char* c = fileName; *c; ++c) buffer += static_cast<wchar_t>(*c);
    return buffer.c_str();
}

void WriteOutputs(Channel& channel, const char* text) {
    // By index: an output may add or remove outputs while it writes.
    for (size_t i = 0; i < channel.outputs.size(); ++i) channel.outputs[i]->Write(text);
}

}  // namespace

std::array<Channel, 2>& Channels() {
    ChannelStore& store = Store();
    if (!store.channels) {
        // The array exists before the files are opened, so that a report written while they
        // open reaches the outputs that exist by then and never creates the channels again.
        store.channels = std::make_unique<std::array<Channel, 2>>();
        g_building = true;
        Open((*store.channels)[DebugChannel], GetStdLogFileName());
        Open((*store.channels)[ErrorChannel], GetStdErrFileName());
        g_building = false;
    }
    return *store.channels;
}

void Init() { Channels(); }

void Close() {
    if (g_closedForExit) return;
    Store().channels.reset();
}

bool IsBuildingChannels() { return g_building; }

void Write(int channel, const char* text) {
    if (!text || !IsChannel(channel)) return;
    if (g_closedForExit) {
        xPlatform::OutputDebugString(text);
        if (channel == ErrorChannel) xPlatform::OutputDebugString(text);
        return;
    }
    std::array<Channel, 2>& channels = Channels();
    if (channel == ErrorChannel) {
        WriteOutputs(channels[ErrorChannel], text);
        xPlatform::OutputDebugString(text);
    }
    WriteOutputs(channels[DebugChannel], text);
    xPlatform::OutputDebugString(text);
}

void AddOutput(int channel, ILogOutput* output) {
    if (!output || !IsChannel(channel) || g_closedForExit) return;
    std::vector<ILogOutput*>& outputs = Channels()[channel].outputs;
    if (std::find(outputs.begin(), outputs.end(), output) == outputs.end()) outputs.push_back(output);
}

void RemoveOutput(int channel, ILogOutput* output) {
    if (!IsChannel(channel) || g_closedForExit) return;
    std::vector<ILogOutput*>& outputs = Channels()[channel].outputs;
    const auto found = std::find(outputs.begin(), outputs.end(), output);
    if (found != outputs.end()) outputs.erase(found);
}

FileOutput* GetFileOutput(int channel) {
    if (!IsChannel(channel) || g_closedForExit) return nullptr;
    return Channels()[channel].fileOutput.get();
}

uint32_t GetStartTick() { return StartTick(); }

const wchar_t* GetStdLogFileName() {
    static std::wstring name;
    return BuildStdName(name, "ZQ_Debug.log");
}

const wchar_t* GetStdErrFileName() {
    static std::wstring name;
    return BuildStdName(name, "ZQ_Error.log");
}

bool IsAbsoluteLogName(const wchar_t* name) {
    if (!name || !name[0]) return false;
    if (name[0] == L'/') return true;
    if (name[0] == L'\\' && name[1] == L'\\') return true;
    return name[0] >= L'A' && name[0] <= L'z' && name[1] == L':';
}

int32_t LogFileFlags(const wchar_t* name) {
    constexpr int32_t always = FileOutput::FlushEachWrite | FileOutput::TimePrefix;
    return IsAbsoluteLogName(name) ? always : always | FileOutput::RelativeToExecutable;
}

}  // namespace LogManager
