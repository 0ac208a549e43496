/*
 * Passes debug text to a hook and to stderr, traps when a tracer is attached, and ends the
 * process.
 */
#include "engine/platform/Debugger.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace xPlatform {
namespace {
DebugOutputHook& Hook() {
    static DebugOutputHook hook;
    return hook;
}
}  // namespace

void OutputDebugString(const char* text) {
    if (!text) return;
    if (Hook()) Hook()(text);
    // Read once, at the first text; changing the variable later has no effect.
    static const bool toStderr = std::getenv("TARVANE_DEBUG_OUTPUT") != nullptr;
    if (toStderr) std::fputs(text, stderr);
}

void SetDebugOutputHook(DebugOutputHook hook) { Hook() = std::move(hook); }

bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // "TracerPid:" is 10 characters long; atoi skips the blank after it, and 0 means no
        // tracer.
        if (line.rfind("TracerPid:", 0) == 0) return std::atoi(line.c_str() + 10) != 0;
    }
    return false;
}

void DebugBreak() {
    if (IsDebuggerAttached()) std::raise(SIGTRAP);
}

void RaiseBreakpointException() { DebugBreak(); }

void ExitProcess(int code) {
    // _Exit runs no destructors or atexit handlers, so buffered output must be flushed first.
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace xPlatform
