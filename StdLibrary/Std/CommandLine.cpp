/*
 * Splits a command line into arguments in one pass over its characters; the constructor does this
 * once, and HasOption searches the stored list.
 */
#include "StdLibrary/Std/CommandLine.h"

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringCase.h"

namespace StdLib {

CommandLine::CommandLine(const char* cmdLine) {
    if (cmdLine == nullptr) {
        AssertSite::FailedNamed("cmdLine != NULL", __FILE__, __LINE__, "StdLib::CommandLine<class string,char>::CommandLine");
        // The report can return after Cancel, so the constructor must leave before the null
        // pointer reaches the std::string parameter of Parse.
        return;
    }
    Parse(cmdLine);
}

void CommandLine::Parse(const std::string& text) {
    std::string piece;
    bool quoted = false;
    for (const char c : text) {
        if (quoted) {
            if (c == '"') {
                m_arguments.push_back(piece);
                piece.clear();
                quoted = false;
            } else {
                piece += c;
            }
            continue;
        }
        // An opening quote also ends the piece before it, so a"b c"d gives the three arguments a,
        // b c and d.
        if (c == ' ' || c == '"') {
            if (!piece.empty()) m_arguments.push_back(piece);
            piece.clear();
            quoted = c == '"';
            continue;
        }
        piece += c;
    }
    if (!quoted && !piece.empty()) m_arguments.push_back(piece);
}

bool CommandLine::HasOption(const char* option, bool caseSensitive) const {
    if (option == nullptr) return false;
    for (std::size_t i = 1; i < m_arguments.size(); ++i) {
        if (caseSensitive ? m_arguments[i] == option : EqualsIgnoringCase(m_arguments[i], option)) return true;
    }
    return false;
}

}  // namespace StdLib
