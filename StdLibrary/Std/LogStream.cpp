/*
 * Hands out two shared streams, each built on first use around a buffer for its own channel;
 * LogLine writes to the debug one.
 */
#include "StdLibrary/Std/LogStream.h"

#include "StdLibrary/Std/DebugStreamBuf.h"
#include "StdLibrary/Std/LogManager.h"

namespace StdLib {
namespace {
struct ChannelStream {
    explicit ChannelStream(int channel) : buffer(channel), stream(&buffer) {}
    // Declared before the stream, so it is built first and destroyed last.
    DebugStreamBuf buffer;
    std::ostream stream;
};
}  // namespace

std::ostream& LogStream() {
    static ChannelStream debug(LogManager::DebugChannel);
    return debug.stream;
}

std::ostream& ErrorStream() {
    static ChannelStream error(LogManager::ErrorChannel);
    return error.stream;
}

void LogLine(const char* text) { LogStream() << (text ? text : "") << '\n'; }

}  // namespace StdLib
