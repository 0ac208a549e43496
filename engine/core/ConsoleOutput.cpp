/*
 * Carries console text from the writers to the captures and down the chain of outputs. One shared
 * console object holds the lock, the log and the display, and Write and SetOutput both take that
 * lock, so the output is not exchanged by another thread halfway through a text.
 */
#include "engine/core/ConsoleOutput.h"

#include <mutex>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleQuiet.h"
#include "engine/platform/Debugger.h"

namespace xConsole {
namespace {
class eLogOutput : public eOutput {
public:
    void Write(const string& text) override { xPlatform::OutputDebugString(text.c_str()); }
};

class eDisplay : public eOutput {
public:
    void Write(const string& text) override {
        if (m_output) m_output->Write(text);
    }
    // Overridden to keep the mode: the inherited version would call Write and the next output
    // would not learn it.
    void WriteInMode(const string& text, int mode) override {
        if (m_output) m_output->WriteInMode(text, mode);
    }
    eOutput* m_output = nullptr;
};

struct eConsole {
    // Outputs may write to the console again (an error report from inside an output), so the
    // lock is recursive.
    std::recursive_mutex mutex;
    eLogOutput log;
    eDisplay display;
    eConsole() { display.m_output = &log; }
};

// A count and not a flag, so that with nested scopes the end of the inner one does not end the
// quiet of the outer.
int g_quietScopes = 0;

eConsole& Console() {
    static eConsole* console = new eConsole;  // outlives every static writer of the program
    return *console;
}
}  // namespace

eOutput* GetLog() { return &Console().log; }
eOutput* GetDisplay() { return &Console().display; }

void SetOutput(eOutput* display, eOutput* output) {
    eConsole& console = Console();
    std::lock_guard<std::recursive_mutex> lock(console.mutex);
    if (display == &console.display) console.display.m_output = output;
}

eQuiet::eQuiet() { ++g_quietScopes; }
eQuiet::~eQuiet() { --g_quietScopes; }
bool Quiet() { return g_quietScopes > 0; }

void Write(const string& text, int mode, eRGBAColor colour) {
    if (Quiet()) return;
    eConsole& console = Console();
    std::lock_guard<std::recursive_mutex> lock(console.mutex);
    // Recorded before the display runs, so text an output writes from inside this call is captured
    // after the piece that led to it.
    eCapture::Record(text, mode, colour);
    console.display.WriteInMode(text, mode);
}

}  // namespace xConsole
