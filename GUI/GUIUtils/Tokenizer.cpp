/*
 * Cuts a text into the public token list in one pass. Parse tracks where the current token starts
 * and whether a quote is open, and hands each finished stretch to Emit, which alone decides
 * whether it is trimmed and whether an empty one is kept. The separators, quotes and keepEmpty are
 * fixed at construction, while trim is read anew for each token.
 */
#include "GUI/GUIUtils/Tokenizer.h"

namespace Utility {
namespace {

constexpr const char* BLANKS = " \t";

void TrimInPlace(std::string& text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const std::size_t last = text.find_last_not_of(BLANKS);
    // A non-blank character exists here, so last is valid: "  ab " has first 2 and last 3, which
    // gives a length of 2.
    text = text.substr(first, last - first + 1);
}

}  // namespace

Tokenizer::Tokenizer(const char* separators, bool keepEmpty, const char* quotes)
    : m_separators(separators ? separators : ","), m_quotes(quotes ? quotes : ""), m_keepEmpty(keepEmpty) {
    tokens.reserve(10);
}

bool Tokenizer::IsSeparator(char c) const { return m_separators.find(c) != std::string::npos; }

bool Tokenizer::IsQuote(char c) const { return m_quotes.find(c) != std::string::npos; }

void Tokenizer::Emit(const char* begin, const char* end, bool quoted) {
    if (begin == end) {
        if (quoted || m_keepEmpty) tokens.emplace_back();
        return;
    }
    if (!trim) {
        tokens.emplace_back(begin, end);
    } else if (m_keepEmpty) {
        tokens.emplace_back(begin, end);
        TrimInPlace(tokens.back());
    } else {
        std::string token(begin, end);
        TrimInPlace(token);
        if (!token.empty()) tokens.push_back(std::move(token));
    }
}

void Tokenizer::Parse(const char* text, int length) {
    tokens.clear();
    if (!text || length <= 0) return;

    const char* const end = text + length;
    const char* start = text;
    char quote = 0;
    bool quoteOpen = false;
    for (const char* p = text; p != end; ++p) {
        const char c = *p;
        if (quoteOpen) {
            if (c == quote) {
                Emit(start, p, true);
                quoteOpen = false;
                start = p + 1;
            }
        } else if (IsQuote(c)) {
            // A quote also ends the token before it: with separator "," and quote "'", the text
            // a'b,c'd gives a, then b,c, then d.
            Emit(start, p, false);
            quote = c;
            quoteOpen = true;
            start = p + 1;
        } else if (IsSeparator(c)) {
            Emit(start, p, false);
            start = p + 1;
        }
    }
    // A text that ends with a separator or a closing quote adds nothing; an open quote drops the rest.
    if (!quoteOpen && start != end) Emit(start, end, false);
}

}  // namespace Utility
