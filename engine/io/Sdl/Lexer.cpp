/*
 * Cuts structured-data text into lexemes: braces, strings, numbers and identifiers, with blanks
 * and "//" comments dropped between them. Next does the work in one forward pass and returns views
 * into the text, so the text must outlive both the lexer and its lexemes. Line and column are kept
 * along the way for errors, which are thrown as EFormat. Escapes in strings are only noted here;
 * Unescape resolves them when the value is wanted.
 */
#include "engine/io/Sdl/Lexer.h"

#include "engine/io/Sdl/Format.h"

namespace xIo::xSdl {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsIdentifierStart(char c) { return IsAlpha(c) || c == '_' || c == '!'; }
bool IsIdentifierChar(char c) {
    return IsAlpha(c) || IsDigit(c) || c == '_' || c == '.' || c == ':' || c == '/' || c == '@' || c == '!' || c == '-';
}
// Wider than the number grammar, so "12abc" is taken whole and refused as one bad number instead
// of being split into "12" and "abc".
bool IsNumberChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '.' || c == '+' || c == '-' || c == '_'; }

// Checks a number's text against the grammar; tells whether it is a float.
bool ValidNumber(std::string_view t, bool& isFloat) {
    isFloat = false;
    std::size_t i = 0;
    const bool sign = !t.empty() && (t[0] == '+' || t[0] == '-');
    if (sign) ++i;
    const std::string_view body = t.substr(i);
    // Next brings these here only with a sign, as in "-inf"; without one they are identifiers, and
    // the reader handles them when it wants a float.
    if (body == "inf" || body == "nan") {
        isFloat = true;
        return true;
    }
    // Hexadecimal takes no sign. A bare "0x" is too short for this branch and fails below, where
    // "x" is left over after the digit 0.
    if (!sign && body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        for (std::size_t k = 2; k < body.size(); ++k)
            if (!IsHexDigit(body[k])) return false;
        return true;
    }
    // Moves i past a run of digits and wants at least one, which is why "1." and "1e" are refused.
    auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        return i > start;
    };
    if (!digits()) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        isFloat = true;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        isFloat = true;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    // Anything left over makes the number bad, as in "1.2.3" or "5-3".
    return i == t.size();
}
}  // namespace

eLexer::eLexer(std::string_view text, const std::string& resource) : m_text(text), m_resource(resource) {
    // The line start moves past the byte order mark as well, so the first character is still in
    // column 1.
    if (m_text.starts_with("\xEF\xBB\xBF")) m_pos = m_lineStart = 3;
}

void eLexer::Fail(int line, int column, const std::string& message) const {
    throw EFormat(m_resource, line, column, message);
}

void eLexer::SkipBlanks() {
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c == '\n') {
            ++m_pos;
            ++m_line;
            m_lineStart = m_pos;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++m_pos;
        } else if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
            while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
        } else {
            break;
        }
    }
}

eLexeme eLexer::Next() {
    SkipBlanks();
    eLexeme lex;
    // The offset also serves the reader as the lexeme's identity: an unchanged offset tells it
    // that nothing was taken.
    lex.offset = m_pos;
    lex.line = m_line;
    lex.column = Column();
    // A lexeme starts out as LEX_END, and its text stays empty. Calling again at the end gives the
    // same answer.
    if (m_pos >= m_text.size()) return lex;
    const char c = m_text[m_pos];
    if (c == '{' || c == '}') {
        lex.type = c == '{' ? LEX_OPEN : LEX_CLOSE;
        lex.text = m_text.substr(m_pos, 1);
        ++m_pos;
        return lex;
    }
    if (c == '"') {
        lex.type = LEX_STRING;
        const std::size_t start = ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size()) Fail(lex.line, lex.column, "string not closed");
            const char s = m_text[m_pos];
            if (s == '"') break;
            // Skips both characters, so an escaped quote does not close the string. Any other
            // backslash is an ordinary character: \n stays as two characters.
            if (s == '\\' && m_pos + 1 < m_text.size() && (m_text[m_pos + 1] == '"' || m_text[m_pos + 1] == '\\')) {
                lex.escaped = true;
                m_pos += 2;
                continue;
            }
            if (s == '\n') {
                // Strings may run over several lines; the counters follow, while the lexeme keeps
                // the line and column of its opening quote.
                ++m_line;
                m_lineStart = m_pos + 1;
            }
            ++m_pos;
        }
        lex.text = m_text.substr(start, m_pos - start);
        ++m_pos;
        return lex;
    }
    // A sign begins a number only before a digit or the first letter of "inf" or "nan"; a lone "-"
    // ends up as an unexpected character.
    const bool signedStart = (c == '+' || c == '-') && m_pos + 1 < m_text.size() &&
                             (IsDigit(m_text[m_pos + 1]) || m_text[m_pos + 1] == 'i' || m_text[m_pos + 1] == 'n');
    if (IsDigit(c) || signedStart) {
        const std::size_t start = m_pos++;
        while (m_pos < m_text.size() && IsNumberChar(m_text[m_pos])) ++m_pos;
        lex.type = LEX_NUMBER;
        lex.text = m_text.substr(start, m_pos - start);
        if (!ValidNumber(lex.text, lex.isFloat)) Fail(lex.line, lex.column, "bad number " + Quoted(lex.text));
        return lex;
    }
    if (IsIdentifierStart(c)) {
        const std::size_t start = m_pos++;
        while (m_pos < m_text.size() && IsIdentifierChar(m_text[m_pos])) ++m_pos;
        lex.type = LEX_IDENTIFIER;
        lex.text = m_text.substr(start, m_pos - start);
        return lex;
    }
    std::string message = "unexpected ";
    // Control and non-ASCII bytes are given by number, so that the message stays printable: the
    // byte 0xC3 is reported as "byte 195".
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
        message.append("byte ").append(std::to_string(static_cast<unsigned char>(c)));
    } else {
        message.push_back('"');
        message.push_back(c);
        message.push_back('"');
    }
    Fail(lex.line, lex.column, message);
}

// Uses the same escape test as Next. The character after the backslash is copied without being
// looked at again, so two backslashes and an "n" become one backslash and an "n".
std::string Unescape(const eLexeme& lexeme) {
    if (!lexeme.escaped) return std::string(lexeme.text);
    std::string out;
    out.reserve(lexeme.text.size());
    for (std::size_t i = 0; i < lexeme.text.size(); ++i) {
        if (lexeme.text[i] == '\\' && i + 1 < lexeme.text.size() &&
            (lexeme.text[i + 1] == '"' || lexeme.text[i + 1] == '\\'))
            ++i;
        out.push_back(lexeme.text[i]);
    }
    return out;
}

}  // namespace xIo::xSdl
