#pragma once
// The lexemes of the structured-data text (the syntax is in engine/README.md, "Structured data").
#include <cstddef>
#include <string>
#include <string_view>

namespace xIo::xSdl {

// Lexical types, as eReader::Check and eReader::Peek report them.
enum eLexType { LEX_END = 0, LEX_IDENTIFIER = 1, LEX_STRING = 2, LEX_NUMBER = 3, LEX_OPEN = 4, LEX_CLOSE = 5 };

struct eLexeme {
    eLexType type = LEX_END;
    std::string_view text;  // identifier and number: as written; string: between the quotes, escapes kept
    bool escaped = false;   // a string holding \" or \\ escapes
    bool isFloat = false;   // a number written as a float ("1.0", "1e5", "-inf")
    std::size_t offset = 0;
    int line = 1;
    int column = 1;
};

class eLexer {
public:
    eLexer(std::string_view text, const std::string& resource);

    // The next lexeme; type LEX_END at the end of the text. Throws EFormat on a bad lexeme.
    eLexeme Next();

    const std::string& Resource() const { return m_resource; }
    // Where the lexer stands (after the last lexeme taken).
    int Line() const { return m_line; }
    int Column() const { return static_cast<int>(m_pos - m_lineStart) + 1; }

    [[noreturn]] void Fail(int line, int column, const std::string& message) const;

private:
    void SkipBlanks();

    std::string_view m_text;
    std::string m_resource;
    std::size_t m_pos = 0;
    std::size_t m_lineStart = 0;
    int m_line = 1;
};

// The text of a string lexeme with its escapes resolved.
std::string Unescape(const eLexeme& lexeme);

}  // namespace xIo::xSdl
