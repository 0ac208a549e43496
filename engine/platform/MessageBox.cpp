/*
 * Passes a box to the installed handler and returns its answer, or prints caption and text to
 * stderr and answers IDOK.
 */
#include "engine/platform/MessageBox.h"

#include <cstdio>
#include <mutex>

namespace xPlatform {
namespace {
MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}
int g_cursorCount = 0;
}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

int ShowMessageBox(eBoxKind kind, const std::string& caption, const std::string& text, unsigned style) {
    if (Handler()) return Handler()(eMessageBoxRequest{kind, caption, text, style});
    std::fprintf(stderr, "%s\n%s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return IDOK;
}

// Returns the count after the change: from 0, a hide gives -1 and a show then gives 0.
int ShowCursor(bool show) { return show ? ++g_cursorCount : --g_cursorCount; }

}  // namespace xPlatform
