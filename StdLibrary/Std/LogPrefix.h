#pragma once
// The prefix in front of diagnostic log lines:
//   <source file>(<line>):   [<category><short function name>() ] <message>
// The category word and the function name touch: "[StartupInit() ] ".
#include <ostream>

namespace StdLib {

// A call site as the prefix prints it; `prettyFunction` is the compiler's signature of the
// calling function (__PRETTY_FUNCTION__).
struct LogPrefix {
    const char* file;
    int line;
    const char* category;
    const char* prettyFunction;
};

std::ostream& operator<<(std::ostream& out, const LogPrefix& prefix);

}  // namespace StdLib

// Categories in use: "Startup", "GUI", "TXML", "GameStates", "StdLibrary", "Campaigns", "Video",
// "Server", "MiniMap", "xIoProfiler". Example:
//   StdLib::LogStream() << LOG_PREFIX("TXML") << "Loaded " << name << std::endl;
#define LOG_PREFIX(category) (::StdLib::LogPrefix{__FILE__, __LINE__, (category), __PRETTY_FUNCTION__})
