#pragma once
// Debugger output, breaks and the end of the process.
#include <functional>

namespace xPlatform {

// Every log line goes here. It reaches stderr only when TARVANE_DEBUG_OUTPUT is set, and an
// installed hook (tests) sees every call.
void OutputDebugString(const char* text);
using DebugOutputHook = std::function<void(const char*)>;
void SetDebugOutputHook(DebugOutputHook hook);

bool IsDebuggerAttached();
// A breakpoint trap; nothing happens when no debugger is attached.
void DebugBreak();
// The breakpoint exception (0x80000003) that the assertion and fatal boxes raise; without a
// debugger there is nobody to receive it, so it does nothing and the caller goes on to exit.
void RaiseBreakpointException();

// Ends the process at once with the code, after flushing the C streams.
[[noreturn]] void ExitProcess(int code);

}  // namespace xPlatform
