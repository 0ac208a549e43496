/*
 * Turns failed checks and fatal errors into a report that goes to the error log and into a message
 * box. The check entry points write a site line and then call AssertFailed, which, like
 * FatalError, formats its arguments, adds the name of the file being read, logs the text and shows
 * the cursor before the box; the button chosen decides what follows. FatalErrorSource objects push
 * a file name when made and pop the last one when destroyed, so they must go in the reverse order
 * of their creation.
 */
#include "StdLibrary/Std/Assert.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "StdLibrary/Std/FatalErrorSource.h"
#include "StdLibrary/Std/FunctionName.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/platform/Debugger.h"
#include "engine/platform/MessageBox.h"

namespace StdLib {
namespace {

// Box texts are cut to 1024 characters, and the log gets the same cut text.
constexpr size_t kMaxText = 1024;
// The array is wrapped in a struct so that Format can return it by value; the extra byte holds the
// terminating NUL.
struct BoxText {
    char text[kMaxText + 1];
};

// The files being read, innermost last (FatalErrorSource.h).
std::vector<std::string>& FatalErrorSources() {
    // Built on first use, so a FatalErrorSource made during static initialization already finds
    // the list.
    static std::vector<std::string> files;
    return files;
}

// A failed check's or fatal error's text names the file being read (`nameSource`).
BoxText Format(const char* fmt, va_list args, bool nameSource = true) {
    char formatted[kMaxText + 1] = {};
    if (fmt) std::vsnprintf(formatted, sizeof(formatted), fmt, args);
    const std::string named = nameSource ? NameFatalErrorSource(formatted) : std::string(formatted);
    BoxText result{};
    // The text is cut a second time because the name made it longer: a 20-character name and ": "
    // turn 1020 characters into 1042, and the last 18 are lost.
    std::snprintf(result.text, sizeof(result.text), "%s", named.c_str());
    return result;
}

void LogAndShowCursor(const BoxText& text) {
    ErrorStream() << text.text << '\n';
    xPlatform::ShowCursor(true);
}

}  // namespace

FatalErrorSource::FatalErrorSource(std::string file) { FatalErrorSources().push_back(std::move(file)); }

FatalErrorSource::~FatalErrorSource() { FatalErrorSources().pop_back(); }

std::string NameFatalErrorSource(const std::string& text) {
    const std::vector<std::string>& files = FatalErrorSources();
    // Only the innermost file counts: if its name is empty, no outer name is used instead. A text
    // that already contains the name does not get it twice.
    if (files.empty() || files.back().empty() || text.find(files.back()) != std::string::npos) return text;
    return files.back() + ": " + text;
}

void AssertFailed(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const BoxText text = Format(fmt, args);
    va_end(args);

    LogAndShowCursor(text);
    const int answer = xPlatform::ShowMessageBox(xPlatform::eBoxKind::Assertion, "Assert failed! Cancel to continue.",
                                                 text.text, xPlatform::MB_ASSERT_STYLE);
    // OK never gets back to the failed check, since ExitProcess follows the exception call. Other
    // answers go through DebugBreak and then return.
    if (answer == xPlatform::IDOK) {
        xPlatform::RaiseBreakpointException();
        xPlatform::ExitProcess(1);
    }
    xPlatform::DebugBreak();
}

void FatalError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const BoxText text = Format(fmt, args);
    va_end(args);

    LogAndShowCursor(text);
    const int answer = xPlatform::ShowMessageBox(xPlatform::eBoxKind::Fatal, "Application aborted! Cancel to debug.",
                                                 text.text, xPlatform::MB_ASSERT_STYLE);
    // An answer other than OK only adds the DebugBreak stop; both answers go on to the exit.
    if (answer != xPlatform::IDOK) xPlatform::DebugBreak();
    xPlatform::RaiseBreakpointException();
    xPlatform::ExitProcess(1);
}

int ShowMessage(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // The false keeps the name of the file being read out of the text, and nothing is logged here.
    const BoxText text = Format(fmt, args, false);
    va_end(args);
    return xPlatform::ShowMessageBox(xPlatform::eBoxKind::Information, "Message", text.text, xPlatform::MB_OK_STYLE);
}

namespace AssertSite {

void Failed(const char* expression, const char* file, int line, const char* prettyFunction) {
    FailedNamed(expression, file, line, QualifiedFunctionName(prettyFunction));
}

void FailedEx(const char* expression, const char* message, const char* file, int line, const char* prettyFunction) {
    // A null message becomes an empty one, because a std::string must not be built from a null
    // pointer.
    FailedExNamed(expression, message ? message : "", file, line, QualifiedFunctionName(prettyFunction));
}

void FailedNamed(const char* expression, const char* file, int line, const std::string& function) {
    ErrorStream() << file << '(' << line << ") : Assert() failed" << '\n';
    AssertFailed("Assert failed, %s, %s, %s, %i", expression, file, function.c_str(), line);
}

void FailedExNamed(const char* expression, const std::string& message, const char* file, int line,
                   const std::string& function) {
    ErrorStream() << file << '(' << line << ") : AssertEx(" << message << ") failed" << '\n';
    AssertFailed("AssertEx failed, %s, %s, %s, %s, %i", expression, message.c_str(), file, function.c_str(), line);
}

}  // namespace AssertSite

}  // namespace StdLib
