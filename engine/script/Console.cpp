#include "engine/script/Console.h"

#include <exception>
#include <vector>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/ToString.h"
#include "engine/io/GetStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/script/Base.h"
#include "engine/script/ConsoleLine.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/Quoted.h"

namespace xConsole {
namespace {
// Where a line came from, for its error lines: "console(2)" or "/console/startup.cfg(14)".
struct eWhere {
    std::string_view source;
    int line;
    string Text(int column = 0) const {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "literal" + string.
        string text(source);
        text.append("(").append(ToString(line));
        if (column > 0) text.append(",").append(ToString(column));
        return text.append(")");
    }
};

void Fail(const eWhere& where, const string& message, int column = 0) {
    eWriter(MODE_ERROR) << where.Text(column) << ": " << message << endl;
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Runs one compiled command; a failure is an exception, an error line or an engine report
// written while it ran.
bool Run(xScript::eAtom& atom, const eWhere& where) {
    eCapture console;
    xDebug::eCapture reports;
    try {
        xDda::eValue result;
        xScript::Evaluate(atom, result);
    } catch (const std::exception& e) {
        Fail(where, "\"" + atom.Name() + "\" failed: " + e.what());
        return false;
    }
    if (!reports.Reports().empty()) return false;
    for (const eCapture::ePiece& piece : console.Pieces())
        if (piece.mode == MODE_ERROR) return false;
    return true;
}

// Compiles and runs the braced calls of a text, in order; a call that does not compile stops
// the rest of the line (its calls could depend on one another).
bool RunBraced(std::string text, const eWhere& where, bool columns) {
    auto reader = xIo::xSdl::eReader::FromText(std::move(text), string(where.source));
    bool ok = true;
    for (;;) {
        std::unique_ptr<xScript::eAtom> atom;
        try {
            if (reader.Peek() == xIo::xSdl::LEX_END) break;
            if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a braced command \"{...}\" expected");
            atom = xScript::LoadCall(reader, StaticBase(), xScript::eLiterals::Console);
        } catch (const xIo::xSdl::EFormat& e) {
            Fail(where, e.Message(), columns ? e.Column() : 0);
            return false;
        }
        ok = Run(*atom, where) && ok;
    }
    return ok;
}

bool SetVariable(xSet::eAbstract& variable, const std::vector<eWord>& words, const eWhere& where) {
    if (words.size() == 1) {
        eWriter(MODE_NORMAL) << variable.Name() << " = " << variable.Text() << endl;
        return true;
    }
    if (words.size() > 2) {
        Fail(where, "\"" + variable.Name() + "\" takes one value; quote a text that holds blanks");
        return false;
    }
    if (!variable.SetText(words[1].text)) {
        Fail(where, "bad value " + xScript::Quoted(words[1].text) + " for the " + xSet::TypeName(variable.Type()) + " \"" +
                        variable.Name() + "\"");
        return false;
    }
    return true;
}

bool ExecLine(std::string_view line, const eWhere& where) {
    line = Trim(line);
    if (line.empty() || line.starts_with("//")) return true;
    if (line.front() == '{') return RunBraced(string(line), where, true);

    string error;
    auto words = SplitLine(line, error);
    if (!words) {
        Fail(where, error);
        return false;
    }
    if (words->empty()) return true;
    const string& name = words->front().text;
    if (StaticBase().Find(name)) return RunBraced(BracedCall(*words), where, false);
    if (xSet::eAbstract* variable = xSet::Find(name)) return SetVariable(*variable, *words, where);
    Fail(where, "unknown command " + xScript::Quoted(name));
    return false;
}

bool ExecLines(std::string_view text, std::string_view source) {
    bool ok = true;
    int number = 0;
    while (!text.empty() || number == 0) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        ok = ExecLine(line, eWhere{source, ++number}) && ok;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return ok;
}

std::vector<string>& Queue() {
    static std::vector<string> queue;
    return queue;
}
}  // namespace

bool ExecString(std::string_view text) { return ExecLines(text, "console"); }

std::string ScriptResourceName(std::string_view name) {
    string resource(name);
    if (resource.find_first_of("/\\") == string::npos) resource = "/console/" + resource;
    const std::size_t slash = resource.find_last_of("/\\");
    if (resource.find('.', slash) == string::npos) resource += ".cfg";
    return resource;
}

bool ExecFile(std::string_view name) {
    const string resource = ScriptResourceName(name);
    auto stream = xIo::GetStream(resource, xIo::STREAM_READ);
    if (!stream) {
        eWriter(MODE_ERROR) << "console script \"" << string(name) << "\" not found (" << resource << ")" << endl;
        return false;
    }
    const string text = stream->ReadAll();
    std::string_view lines = text;
    if (lines.starts_with("\xEF\xBB\xBF")) lines.remove_prefix(3);  // UTF-8 written by editors that mark it
    return ExecLines(lines, stream->Name().empty() ? resource : stream->Name());
}

void Enter(std::string_view line) { Queue().emplace_back(line); }

void Update() {
    std::vector<string> lines;
    lines.swap(Queue());  // lines entered by these commands wait for the next frame
    for (const string& line : lines) ExecString(line);
}

void ResetQueue() { Queue().clear(); }

}  // namespace xConsole
