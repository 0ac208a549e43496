/*
 * Keeps one process-wide nesting level and its ready-made run of spaces, which push and pop
 * rebuild together.
 */
#include "StdLibrary/Std/LogIndent.h"

#include <string>

namespace StdLib {
namespace {
struct IndentState {
    int level = 0;
    std::string text;
};
IndentState& State() {
    static IndentState state;
    return state;
}
}  // namespace

void PushLogIndent() {
    IndentState& state = State();
    ++state.level;
    state.text.assign(static_cast<size_t>(state.level) * 4, ' ');
}

void PopLogIndent() {
    IndentState& state = State();
    // An unmatched pop at level 0 reaches -1 and is reset, so the next push still gives four
    // spaces.
    --state.level;
    if (state.level < 1) {
        state.level = 0;
        state.text.clear();
    } else {
        state.text.assign(static_cast<size_t>(state.level) * 4, ' ');
    }
}

const char* LogIndent() { return State().text.c_str(); }

}  // namespace StdLib
