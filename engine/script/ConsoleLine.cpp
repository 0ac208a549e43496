/*
 * Splits a plain console line into words and rewrites them as the braced call the script loader
 * reads. SplitLine cuts the text and marks which words stood in quotes; BracedCall joins them
 * again, sending the first through QuotedText and the others through ArgumentText, which picks a
 * type from the spelling. That quoted mark is the only thing that keeps "7" a string while a bare
 * 7 becomes an int, so it must survive between the two steps.
 */
#include "engine/script/ConsoleLine.h"

#include <charconv>

#include "engine/core/ToString.h"

namespace xConsole {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Hex takes no sign and needs a digit after the prefix: "0x1f" is an int, while "0x" and "-0x1f"
// fall through to the decimal test, stop at the x and end up as strings. The size of the number is
// not checked here.
bool IsInt(std::string_view t) {
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        for (std::size_t i = 2; i < t.size(); ++i)
            if (!IsHexDigit(t[i])) return false;
        return true;
    }
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (!IsDigit(t[i])) return false;
    return true;
}

// [+-] digits? ["." digits?] [e [+-] digits], with a digit before the exponent and a point or
// an exponent somewhere.
bool IsFloat(std::string_view t) {
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    std::size_t mantissaDigits = 0;
    bool point = false;
    bool exponent = false;
    while (i < t.size() && IsDigit(t[i])) ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        point = true;
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++mantissaDigits;
    }
    // Turns down "." and "-.", and also "e5", which stays a word.
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        exponent = true;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        // "1e" and "1e+" have no exponent digits, so they are strings.
        if (i == start) return false;
    }
    // The whole word must be used up, and "12" with neither point nor exponent is left to IsInt.
    return i == t.size() && (point || exponent);
}
}  // namespace

std::optional<std::vector<eWord>> SplitLine(std::string_view line, string& error) {
    std::vector<eWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word starts, so "a//b" stays one word.
        if (line.substr(i).starts_with("//")) break;
        eWord word;
        if (line[i] == '"') {
            // A backslash has no meaning inside the quotes: the next double quote closes the word.
            // An empty pair still yields a word, with empty text.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "a double quote is not closed (column " + ToString(static_cast<int>(i) + 1) + ")";
                return std::nullopt;
            }
            word.text = string(line.substr(i + 1, close - i - 1));
            word.quoted = true;
            i = close + 1;
        } else {
            // A quote ends a bare word even without a blank: ab"c d" gives the two words ab and c
            // d.
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '"') ++i;
            word.text = string(line.substr(start, i - start));
        }
        words.push_back(std::move(word));
    }
    return words;
}

string QuotedText(std::string_view text) {
    string quoted = "\"";
    for (char c : text) {
        // The reader takes a backslash as an escape, so a\b is written as "a\\b" to come back
        // unchanged.
        if (c == '"' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

string ArgumentText(const eWord& word) {
    if (!word.quoted) {
        if (IsInt(word.text)) return word.text;
        // The console's loader reads these two bare words as bools.
        if (word.text == "true" || word.text == "false") return word.text;
        if (IsFloat(word.text)) {
            // The engine's float text keeps the value and is always read as a float (".5" and
            // "5." are not numbers to the structured-data reader).
            float value = 0;
            const char* first = word.text.data();
            const char* last = first + word.text.size();
            // std::from_chars accepts a minus sign but no plus, so "+2.5" is parsed from the 2 on.
            if (*first == '+') ++first;
            const auto result = std::from_chars(first, last, value);
            // Out of range: passed on as written, so that the loader names the bad number.
            if (result.ec == std::errc() && result.ptr == last) return ToString(value);
            return word.text;
        }
    }
    return QuotedText(word.text);
}

string BracedCall(const std::vector<eWord>& words) {
    string text = "{";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i) text.push_back(' ');
        // The name is quoted whatever it looks like, so a name such as 12 is not typed as a
        // number.
        text += i == 0 ? QuotedText(words[i].text) : ArgumentText(words[i]);
    }
    text.push_back('}');
    return text;
}

}  // namespace xConsole
