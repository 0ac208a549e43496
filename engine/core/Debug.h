#pragma once
// Reports of tolerated misuse: the caller reports and carries on. Each report goes to the test
// captures (xDebug::eCapture) and then to the current error handler (xDebug::eErrorHandler),
// which writes it to the console and the debug log.
//
//     xDebug::Error("EntityExtenders/Health", 95, format("%1% - %2%: expression failed", a, b));
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/String.h"

namespace xDebug {

struct eReport {
    enum class eKind { Error, Warning };
    eKind kind = eKind::Error;
    int level = 0;  // warnings: 0, 1 or 2
    string file;
    int line = 0;
    string text;
    // The text is the whole line (a Failure): no file, no line.
    bool whole = false;

    // "<file>(<line>): error: <text>" or "<file>(<line>): warning <level>: <text>"; a Failure's
    // text as it was given.
    string Line() const;
};

void Error(std::string_view file, int line, std::string_view text);
void Warning(int level, std::string_view file, int line, std::string_view text);
// A failure a caller says in a line of its own with what a loader found in a file in it ("Cannot
// load game first: <file>(518): error: ..."): an error report whose line is the text as given,
// so that it reaches the console and, as every error of the game's, the error log, once each.
// The console's refusals of its own (a name it does not know, a lock another run holds) are no
// such failure: they stay console lines.
void Failure(std::string_view line);
inline void Error(std::string_view file, int line, const format& text) { Error(file, line, text.str()); }
inline void Warning(int level, std::string_view file, int line, const format& text) {
    Warning(level, file, line, text.str());
}

}  // namespace xDebug
