/*
 * Scans the text once, tracking where the pending token starts and which quote is open. A
 * separator or quote ends that token, which passes one filter for blanks and empties before being
 * stored as a view.
 */
#include "StdLibrary/Std/Tokenizer.h"

#include <cstring>

namespace StdLib {
namespace {

// strchr also finds the terminator, so without the '\0' test a zero character in the text would
// match every set.
bool Contains(const char* set, char c) { return set != nullptr && c != '\0' && std::strchr(set, c) != nullptr; }

std::string_view TrimBlanks(std::string_view token) {
    const size_t first = token.find_first_not_of(' ');
    if (first == std::string_view::npos) return token.substr(0, 0);
    const size_t last = token.find_last_not_of(' ');
    return token.substr(first, last - first + 1);
}

// Ends a token outside quotes, or a non-empty quoted one.
void AddToken(Tokenizer& tokenizer, std::string_view token) {
    if (token.empty()) {
        if (tokenizer.keepEmpty) tokenizer.tokens.push_back(token);
        return;
    }
    if (tokenizer.trim) token = TrimBlanks(token);
    // Tested again because trimming can empty a token made only of blanks.
    if (!token.empty() || tokenizer.keepEmpty) tokenizer.tokens.push_back(token);
}

}  // namespace

void Tokenize(Tokenizer& tokenizer, const char* chars, int count) {
    tokenizer.tokens.clear();
    if (chars == nullptr || count <= 0 || chars[0] == '\0') return;

    const auto length = static_cast<size_t>(count);
    size_t start = 0;
    char quote = '\0';
    for (size_t p = 0; p < length; ++p) {
        const char c = chars[p];
        const std::string_view pending(chars + start, p - start);
        if (quote == '\0') {
            if (Contains(tokenizer.quotes, c)) {
                // An opening quote also ends the text before it: with keepEmpty, a,"b" yields an
                // empty token between a and b.
                AddToken(tokenizer, pending);
                quote = c;
                start = p + 1;
            } else if (Contains(tokenizer.separators, c)) {
                AddToken(tokenizer, pending);
                start = p + 1;
            }
        } else if (c == quote) {
            if (pending.empty()) tokenizer.tokens.push_back(pending);
            else AddToken(tokenizer, pending);
            quote = '\0';
            start = p + 1;
        }
    }
    // No separator follows the last token; with keepEmpty, "a," ends in an empty one.
    if (quote == '\0') AddToken(tokenizer, std::string_view(chars + start, length - start));
}

}  // namespace StdLib
