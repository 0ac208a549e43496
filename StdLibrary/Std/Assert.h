#pragma once
// Checks for programming errors and the end of the process for unrecoverable conditions.
//
// A failed check writes two lines to the error log (the site, then the report) and asks the
// assertion box what to do. Cancel returns to the statement after the check, so code after a
// check must cope with the failed condition.
#include <string>

namespace StdLib {

// Formats the report (cut to 1024 characters), writes it to the error log and shows the
// assertion box. Returns only when the user chose Cancel; OK ends the process with exit code 1.
void AssertFailed(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Logs the text (cut to 1024 characters), shows the fatal-error box and ends the process with
// exit code 1.
[[noreturn]] void FatalError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// An information box titled "Message" with a single OK button; returns the button chosen.
int ShowMessage(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

namespace AssertSite {
// What the check macros call on failure: writes the site line, then the report through
// AssertFailed. `prettyFunction` is the compiler's full signature; the report names the
// qualified function ("FileUtils::ExtractFileExt").
void Failed(const char* expression, const char* file, int line, const char* prettyFunction);
void FailedEx(const char* expression, const char* message, const char* file, int line,
              const char* prettyFunction);
inline void FailedEx(const char* expression, const std::string& message, const char* file, int line,
                     const char* prettyFunction) {
    FailedEx(expression, message.c_str(), file, line, prettyFunction);
}
// The same with the source and the function's name written out by the caller (a class template
// whose reports name its argument class), taken as they stand.
void FailedNamed(const char* expression, const char* file, int line, const std::string& function);
void FailedExNamed(const char* expression, const std::string& message, const char* file, int line,
                   const std::string& function);
}  // namespace AssertSite

}  // namespace StdLib

// Usable as a statement or an expression; the condition is evaluated once and its source text
// (before macro expansion) is what the report shows.
//
// `Assert` with more than one argument is left as a call of a function named Assert, so that
// libraries with such a function (Google Mock has testing::internal::Assert) still compile
// whichever header comes first. A condition with a top-level comma goes in parentheses.
#define Assert(...)                                                                                 \
    TARVANE_ASSERT_PICK(__VA_ARGS__, TARVANE_ASSERT_CALL, TARVANE_ASSERT_CALL, TARVANE_ASSERT_CALL,     \
                        TARVANE_ASSERT_CALL, TARVANE_ASSERT_CALL, TARVANE_ASSERT_CALL, TARVANE_ASSERT_CALL, \
                        TARVANE_ASSERT_CHECK, unused)                                               \
    (#__VA_ARGS__, __VA_ARGS__)

#define AssertEx(expr, message)                                                                        \
    (static_cast<bool>(expr)                                                                           \
         ? static_cast<void>(0)                                                                        \
         : ::StdLib::AssertSite::FailedEx(#expr, (message), __FILE__, __LINE__, __PRETTY_FUNCTION__))

#define TARVANE_ASSERT_PICK(_1, _2, _3, _4, _5, _6, _7, _8, NAME, ...) NAME
#define TARVANE_ASSERT_CALL(text, ...) Assert(__VA_ARGS__)
#define TARVANE_ASSERT_CHECK(text, expr) \
    (static_cast<bool>(expr) ? static_cast<void>(0)  \
                             : ::StdLib::AssertSite::Failed(text, __FILE__, __LINE__, __PRETTY_FUNCTION__))
