#pragma once
// The window system's calls that only move the system cursor or open a web page: recorded, one line
// each ("SetCursorPos 512 384", "ShellExecuteA https://..."), never acted on - no process is ever
// started. The headless main window's client area begins at the screen's top left, so
// ClientToScreen keeps the point. The loading screen's message pump runs one platform event
// through a hook (nothing without one).
#include <functional>
#include <string>
#include <vector>

namespace xPlatform {

struct ePoint {
    long x = 0;
    long y = 0;
};

bool ClientToScreen(void* window, ePoint* point);
bool SetCursorPos(int x, int y);
// The cursor position last set.
ePoint CursorPos();
// Records the page to open (show command kept); answers a value above 32, as success.
long ShellExecuteA(void* window, const char* verb, const char* file, const char* parameters, const char* directory, int show);
// One pending platform event: the hook's answer, false (none pending) without a hook.
bool PumpOneMessage();
void SetMessagePump(std::function<bool()> pump);

const std::vector<std::string>& WindowCalls();
void ResetWindowCalls();

}  // namespace xPlatform
