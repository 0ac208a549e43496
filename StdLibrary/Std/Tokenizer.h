#pragma once
// Cutting a text into tokens without copying it: each token is a view into the caller's text
// and stays valid only as long as that text does.
#include <string_view>
#include <vector>

namespace StdLib {

struct Tokenizer {
    const char* separators = nullptr;  // characters that end a token (null or empty: none)
    const char* quotes = nullptr;      // characters that open and close a quoted token
    bool keepEmpty = false;            // keep empty tokens
    bool trim = false;                 // strip blanks (' ') from both ends of every token
    std::vector<std::string_view> tokens;
};

// Clears the token list and fills it from the `count` characters. Quote characters are tested
// before separators; inside quotes separators belong to the token; the text after a quote that
// is never closed is dropped; an empty quoted token is always kept.
void Tokenize(Tokenizer& tokenizer, const char* chars, int count);

}  // namespace StdLib
