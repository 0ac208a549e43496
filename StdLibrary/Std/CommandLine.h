#pragma once
// The process command line as arguments. Blanks separate arguments (runs of blanks give no empty
// ones); a double-quoted run keeps its blanks and becomes an argument even when empty; quote
// characters never become part of an argument; the text after an unclosed quote is dropped.
// Argument 0 is the program's own path and is never taken for an option.
#include <string>
#include <vector>

namespace StdLib {

class CommandLine {
public:
    // A null line is a programming error (reported as a failed assertion): no arguments.
    explicit CommandLine(const char* cmdLine);

    // True when an argument after the program's path equals the option (exactly, or with A-Z
    // folded when not case-sensitive); false for a null option.
    bool HasOption(const char* option, bool caseSensitive) const;

    const std::vector<std::string>& Arguments() const { return m_arguments; }

private:
    void Parse(const std::string& text);

    std::vector<std::string> m_arguments;
};

}  // namespace StdLib
