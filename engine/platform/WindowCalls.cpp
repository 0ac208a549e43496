/*
 * Answers window calls from one shared state, which holds the recorded lines, the last cursor
 * position and a replaceable hook for platform events.
 */
#include "engine/platform/WindowCalls.h"

namespace xPlatform {

namespace {
struct eState {
    std::vector<std::string> calls;
    ePoint cursor;
    std::function<bool()> pump;
};
eState& State() {
    static eState state;
    return state;
}
}  // namespace

bool ClientToScreen(void*, ePoint* point) { return point != nullptr; }

bool SetCursorPos(int x, int y) {
    State().cursor = {x, y};
    State().calls.push_back("SetCursorPos " + std::to_string(x) + " " + std::to_string(y));
    return true;
}

ePoint CursorPos() { return State().cursor; }

long ShellExecuteA(void*, const char*, const char* file, const char*, const char*, int show) {
    // A null file becomes an empty name, because a std::string must not be built from a null
    // pointer.
    State().calls.push_back("ShellExecuteA " + std::string(file ? file : "") + " " + std::to_string(show));
    return 33;
}

bool PumpOneMessage() { return State().pump ? State().pump() : false; }
void SetMessagePump(std::function<bool()> pump) { State().pump = std::move(pump); }

const std::vector<std::string>& WindowCalls() { return State().calls; }
// The message hook goes too, and the cursor returns to 0, 0.
void ResetWindowCalls() { State() = eState(); }

}  // namespace xPlatform
