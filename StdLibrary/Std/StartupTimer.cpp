/*
 * Times one block of start-up work and logs it. The constructor logs the start and deepens the
 * indentation, Step measures from the previous mark, and End takes the indentation back and logs
 * the total. Once m_ended is set, Step and End return at once, so the indentation is popped only
 * once.
 */
#include "StdLibrary/Std/StartupTimer.h"

#include <cstdio>
#include <ostream>

#include "StdLibrary/Std/FunctionName.h"
#include "StdLibrary/Std/LogIndent.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/MemoryReport.h"
#include "StdLibrary/Std/Timer.h"

namespace StdLib {
namespace {
std::string Seconds(double seconds) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.4f", seconds);
    return text;
}
}  // namespace

bool& StartupMemoryTracing() {
    static bool tracing = false;
    return tracing;
}

StartupTimer::StartupTimer(std::string_view label, const char* file, int line, const char* prettyFunction)
    : m_label(label),
      m_file(file),
      m_startLine(line),
      m_prettyFunction(prettyFunction),
      m_function(QualifiedFunctionName(prettyFunction)),
      m_start(GetTimeSeconds()),
      m_previous(m_start) {
    TraceMemory(line);
    WritePrefix(line);
    LogStream() << LogIndent() << ">>>> " << m_label << " starting..." << '\n';
    // Pushed after the start line is written, so that line stays at the outer level and only what
    // follows moves in.
    PushLogIndent();
}

StartupTimer::~StartupTimer() { End(m_startLine); }

void StartupTimer::Step(std::string_view stepLabel, int line) {
    if (m_ended) return;
    const double now = GetTimeSeconds();
    TraceMemory(line);
    WritePrefix(line);
    LogStream() << LogIndent() << ">> " << stepLabel << " started in "
                << Seconds(static_cast<float>(now - m_previous)) << " s" << '\n';
    // Keeps the reading from before the log output, so the time spent writing this line counts
    // towards the next step.
    m_previous = now;
}

void StartupTimer::End(int line) {
    if (m_ended) return;
    m_ended = true;
    // Popped before writing, so the closing line aligns with the starting one.
    PopLogIndent();
    const double now = GetTimeSeconds();
    TraceMemory(line);
    WritePrefix(line);
    LogStream() << LogIndent() << ">>>> " << m_label << " started in " << Seconds(now - m_start) << " s" << '\n';
}

void StartupTimer::TraceMemory(int line) {
    if (StartupMemoryTracing()) LogMemoryUsage(GetMemoryUsage(), m_file, line, m_function.c_str());
}

void StartupTimer::WritePrefix(int line) { LogStream() << LogPrefix{m_file, line, "Startup", m_prettyFunction}; }

}  // namespace StdLib
