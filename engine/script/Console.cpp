#include "engine/script/Console.h"

#include <algorithm>
#include <exception>
#include <memory>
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
#include "engine/script/Stack.h"

namespace xConsole {
namespace {
// Where a line came from, for its error lines: "console(2)" or "/console/startup.cfg(14)".
struct eWhere {
    std::string_view source;
    int line;
    int columnShift = 0;  // the part of the line before the text being compiled (a resumed line)
    string Text(int column = 0) const {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "literal" + string.
        string text(source);
        text.append("(").append(ToString(line));
        if (column > 0) text.append(",").append(ToString(column + columnShift));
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

enum class eRan { Ok, Failed, Waiting };

int& RunningCount() {
    static int running = 0;
    return running;
}

// Counts a console run for as long as it lasts.
struct eRunning {
    eRunning() { ++RunningCount(); }
    ~eRunning() { --RunningCount(); }
    eRunning(const eRunning&) = delete;
    eRunning& operator=(const eRunning&) = delete;
};

// A braced call that waits ("{delay 2}"): its stack, the calls after it on its line and the lines
// after that, which run once it ends (from Update).
struct eJob {
    std::unique_ptr<xScript::eAtom> atom;
    xScript::eStack stack;
    string source;
    int line = 0;
    int columnShift = 0;
    string restOfLine;
    string restOfText;
    bool failed = false;
};

std::vector<std::unique_ptr<eJob>>& Jobs() {
    static std::vector<std::unique_ptr<eJob>> jobs;
    return jobs;
}

// One step of a command's stack; a failure is an exception, an error line or an engine report
// written while it ran. A command that failed does not wait.
eRan Step(xScript::eStack& stack, const string& name, const eWhere& where) {
    eCapture console;
    xDebug::eCapture reports;
    bool goesOn = false;
    try {
        goesOn = stack.Step();
    } catch (const std::exception& e) {
        Fail(where, "\"" + name + "\" failed: " + e.what());
        return eRan::Failed;
    }
    bool failed = !reports.Reports().empty();
    for (const eCapture::ePiece& piece : console.Pieces())
        if (piece.mode == MODE_ERROR) failed = true;
    if (failed) {
        stack.Stop();
        return eRan::Failed;
    }
    return goesOn ? eRan::Waiting : eRan::Ok;
}

// Compiles and runs the braced calls of a text, in order; a call that does not compile stops
// the rest of the line (its calls could depend on one another). A call that waits takes the rest
// of the line with it (`waiting` is its job).
eRan RunBraced(std::string text, const eWhere& where, bool columns, eJob*& waiting) {
    const string whole = text;
    auto reader = xIo::xSdl::eReader::FromText(std::move(text), string(where.source));
    reader.NamesBlocks(false);  // calls, not blocks of data
    bool ok = true;
    for (;;) {
        std::unique_ptr<xScript::eAtom> atom;
        try {
            if (reader.Peek() == xIo::xSdl::LEX_END) break;
            if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a braced command \"{...}\" expected");
            atom = xScript::LoadCall(reader, StaticBase(), xScript::eLiterals::Console);
        } catch (const xIo::xSdl::EFormat& e) {
            Fail(where, e.Message(), columns ? e.Column() : 0);
            return eRan::Failed;
        }
        auto job = std::make_unique<eJob>();
        job->stack.SetCode(atom.get());
        const eRan ran = Step(job->stack, atom->Name(), where);
        if (ran == eRan::Waiting) {
            // The rest of the line waits as text; a lexical fault in it is reported when it runs.
            std::size_t rest = whole.size();
            try {
                if (reader.Peek() != xIo::xSdl::LEX_END) rest = reader.PeekLexeme().offset;
            } catch (const xIo::xSdl::EFormat& e) {
                rest = std::min(whole.size(), static_cast<std::size_t>(std::max(e.Column() - 1, 0)));
            }
            job->atom = std::move(atom);
            job->source = string(where.source);
            job->line = where.line;
            job->columnShift = where.columnShift + static_cast<int>(rest);
            job->restOfLine = whole.substr(rest);
            job->failed = !ok;
            waiting = job.get();
            Jobs().push_back(std::move(job));
            return eRan::Waiting;
        }
        ok = ran == eRan::Ok && ok;
    }
    return ok ? eRan::Ok : eRan::Failed;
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

eRan ExecLine(std::string_view line, const eWhere& where, eJob*& waiting) {
    line = Trim(line);
    if (line.empty() || line.starts_with("//")) return eRan::Ok;
    if (line.front() == '{') return RunBraced(string(line), where, true, waiting);

    string error;
    auto words = SplitLine(line, error);
    if (!words) {
        Fail(where, error);
        return eRan::Failed;
    }
    if (words->empty()) return eRan::Ok;
    const string& name = words->front().text;
    if (StaticBase().Find(name)) return RunBraced(BracedCall(*words), where, false, waiting);
    if (xSet::eAbstract* variable = xSet::Find(name)) return SetVariable(*variable, *words, where) ? eRan::Ok : eRan::Failed;
    Fail(where, "unknown command " + xScript::Quoted(name));
    return eRan::Failed;
}

// Runs the lines of the text from `first` on; a line whose command waits takes the lines after it
// into its job.
bool ExecLines(std::string_view text, std::string_view source, int first = 1) {
    const eRunning running;
    bool ok = true;
    int number = first - 1;
    bool any = false;
    while (!text.empty() || !any) {
        any = true;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        eJob* waiting = nullptr;
        const eRan ran = ExecLine(line, eWhere{source, ++number}, waiting);
        ok = ran != eRan::Failed && ok;
        if (ran == eRan::Waiting) {
            if (end != std::string_view::npos) waiting->restOfText = string(text.substr(end + 1));
            return ok && !waiting->failed;
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return ok;
}

// Steps the waiting commands; one that ends lets the rest of its line and its text run.
void StepJobs() {
    if (Jobs().empty()) return;
    const eRunning running;
    std::vector<std::unique_ptr<eJob>> jobs;
    jobs.swap(Jobs());  // commands that start waiting now join the list after these
    for (auto& job : jobs) {
        const eWhere where{job->source, job->line, 0};
        const eRan ran = Step(job->stack, job->atom->Name(), where);
        if (ran == eRan::Waiting) {
            Jobs().push_back(std::move(job));
            continue;
        }
        eJob* waiting = nullptr;
        if (!job->restOfLine.empty()) {
            const eWhere rest{job->source, job->line, job->columnShift};
            if (RunBraced(job->restOfLine, rest, true, waiting) == eRan::Waiting) {
                waiting->restOfText = std::move(job->restOfText);
                continue;
            }
        }
        if (!job->restOfText.empty()) ExecLines(job->restOfText, job->source, job->line + 1);
    }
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
    StepJobs();
    std::vector<string> lines;
    lines.swap(Queue());  // lines entered by these commands wait for the next frame
    for (const string& line : lines) ExecString(line);
}

void ResetQueue() {
    Queue().clear();
    Jobs().clear();
}

int Waiting() { return static_cast<int>(Jobs().size()); }

int Running() { return RunningCount(); }

}  // namespace xConsole
