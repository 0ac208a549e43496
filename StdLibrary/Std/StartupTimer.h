#pragma once
// A timed block of the start-up: it writes when it starts, after each step and when it ends,
// with durations in seconds, one indentation level deeper for each enclosing block:
//   P(437):   [StartupInit() ] >>>> Application::Init() starting...
//   P(452):   [StartupInit() ]     >> Loading splash started in 0.0150 s
//   P(534):   [StartupInit() ] >>>> Application::Init() started in 2.5000 s
// Use the macros, so that each line names its own source line:
//   STARTUP_TIMER(timer, "Application::Init()");
//   ...
//   STARTUP_STEP(timer, "Loading splash");
//   ...
//   STARTUP_END(timer);   // or let the block end at the end of the scope
#include <string>
#include <string_view>

namespace StdLib {

// While set, every start-up line is preceded by a memory line. Off at start; nothing in the
// system switches it on.
bool& StartupMemoryTracing();

class StartupTimer {
public:
    StartupTimer(std::string_view label, const char* file, int line, const char* prettyFunction);
    // Ends the block, naming the line where it started, when End was not called.
    ~StartupTimer();
    StartupTimer(const StartupTimer&) = delete;
    StartupTimer& operator=(const StartupTimer&) = delete;

    // Writes the time since the block started or since the previous step.
    void Step(std::string_view stepLabel, int line);
    // Writes the time since the block started; later calls do nothing.
    void End(int line);

private:
    void TraceMemory(int line);
    void WritePrefix(int line);

    std::string m_label;
    const char* m_file;
    int m_startLine;
    const char* m_prettyFunction;
    std::string m_function;
    double m_start;
    double m_previous;
    bool m_ended = false;
};

}  // namespace StdLib

#define STARTUP_TIMER(var, label) ::StdLib::StartupTimer var((label), __FILE__, __LINE__, __PRETTY_FUNCTION__)
#define STARTUP_STEP(var, label) (var).Step((label), __LINE__)
#define STARTUP_END(var) (var).End(__LINE__)
