#pragma once
// Splits a text into tokens at separator characters, with optional quote characters: the click
// tags of dynamic control groups, the value list of the counter control and the argument texts of
// mission-script items go through it.
//
//     Utility::Tokenizer tokenizer(";", false, nullptr);
//     tokenizer.Parse(text.c_str(), static_cast<int>(text.size()));
//     for (const std::string& token : tokenizer.tokens) ...
//
// Rules of Parse:
// - every separator character ends a token; a quote character opens a quoted token that the same
//   character closes, and inside it separators belong to the token;
// - an empty token is kept only when keepEmpty is set, except a quoted one, which is always kept;
// - a text that ends with a separator or a closing quote gives no empty token after it, and an
//   unclosed quote drops everything from the quote on;
// - with trim set, blanks (spaces and tabs) are cut from both ends of each token; a token of
//   blanks only is then dropped, or kept empty when keepEmpty is set.
#include <string>
#include <vector>

namespace Utility {

class Tokenizer {
public:
    // Null separators mean ","; null quotes mean none.
    Tokenizer(const char* separators, bool keepEmpty, const char* quotes);
    ~Tokenizer() = default;
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // Replaces the tokens by those of the first `length` characters of `text` (null or empty:
    // no token).
    void Parse(const char* text, int length);
    void Parse(const std::string& text) { Parse(text.c_str(), static_cast<int>(text.size())); }

    // The result of the last Parse, read by the caller.
    std::vector<std::string> tokens;
    // Cut blanks from both ends of each token (off after construction).
    bool trim = false;

private:
    bool IsSeparator(char c) const;
    bool IsQuote(char c) const;
    void Emit(const char* begin, const char* end, bool quoted);

    std::string m_separators;
    std::string m_quotes;
    bool m_keepEmpty;
};

}  // namespace Utility
