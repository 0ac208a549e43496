/*
 * Turns every error, failure and warning into one report record and passes it on. The public
 * functions differ only in the kind, level and whole flag they give to Report, and a quiet scope
 * drops the report before it is built.
 */
#include "engine/core/Debug.h"

#include "engine/core/ConsoleQuiet.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/ErrorHandler.h"
#include "engine/core/ToString.h"

namespace xDebug {
namespace {
void Report(eReport::eKind kind, int level, std::string_view file, int line, std::string_view text, bool whole = false) {
    if (xConsole::Quiet()) return;
    eReport report;
    report.kind = kind;
    report.level = level;
    // The views are copied into strings, since captures keep the report after the caller's text
    // may be gone.
    report.file = string(file);
    report.line = line;
    report.text = string(text);
    report.whole = whole;
    eCapture::Record(report);
    eErrorHandler::Current().Error(report);
}
}  // namespace

string eReport::Line() const {
    if (whole) return text;
    string head = file + "(" + ToString(line) + "): ";
    if (kind == eKind::Error) return head + "error: " + text;
    return head + "warning " + ToString(level) + ": " + text;
}

void Error(std::string_view file, int line, std::string_view text) {
    Report(eReport::eKind::Error, 0, file, line, text);
}

void Failure(std::string_view line) { Report(eReport::eKind::Error, 0, {}, 0, line, true); }

void Warning(int level, std::string_view file, int line, std::string_view text) {
    Report(eReport::eKind::Warning, level, file, line, text);
}

}  // namespace xDebug
