#pragma once
// The interface library's log calls. Each writes one line with the caller's log prefix to the
// debug log (__WriteLog) or the error log (__WriteErr), and "GUI: " with the text to the engine
// console (an information line for the log, an error line for the errors).
//
//   GUI_WRITE_ERR("Invalid property " + name);
//   GUI_WRITE_LOG("Loaded %d windows from %s", count, file.c_str());   // printf-style
#include <string>
#include <type_traits>

#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogPrefix.h"

namespace GUIConsole {

void __WriteLog(const StdLib::LogPrefix& site, const std::string& text);
void __WriteErr(const StdLib::LogPrefix& site, const std::string& text);

// The printf-style forms, with the format as a C string or a string; used only with arguments,
// so that a plain text is never read as a format.
template <class Format, class... Args>
    requires(sizeof...(Args) > 0)
void __WriteLog(const StdLib::LogPrefix& site, const Format& format, Args... args) {
    __WriteLog(site, StdLib::FormatString(std::string(format).c_str(), args...));
}

template <class Format, class... Args>
    requires(sizeof...(Args) > 0)
void __WriteErr(const StdLib::LogPrefix& site, const Format& format, Args... args) {
    __WriteErr(site, StdLib::FormatString(std::string(format).c_str(), args...));
}

}  // namespace GUIConsole

#define GUI_WRITE_LOG(...) ::GUIConsole::__WriteLog(LOG_PREFIX("GUI"), __VA_ARGS__)
#define GUI_WRITE_ERR(...) ::GUIConsole::__WriteErr(LOG_PREFIX("GUI"), __VA_ARGS__)
