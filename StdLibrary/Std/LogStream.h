#pragma once
// The streams that all code writes its log lines to. A line is written when it ends ("\n",
// std::endl or "\r"); flushing does not write an unfinished line.
#include <ostream>

namespace StdLib {

// The debug log.
std::ostream& LogStream();
// The error log; its lines are also written to the debug log.
std::ostream& ErrorStream();
// Writes the text and an end of line to LogStream().
void LogLine(const char* text);

}  // namespace StdLib
