#pragma once
// The tokenizer of the text form: white space and comments, identifiers, quoted values, the
// optional header, the rest of a value element, and the decoding of texts. Every token is a run
// into the input; only decoded texts are copied, into one reused buffer.
//
// The cursor walks the bytes with plain pointers and scans whole runs at once. Line breaks are
// invisible to the grammar: the cursor never comes to rest on a CR or LF (only the first byte of
// the input can be one). Line and column are worked out from the bytes only when a message needs
// them, so reading costs nothing for them.
//
// Errors throw ESyntaxError "<place>: <message>" with the place as
// "file(<name>)line(<line>)col(<column>)".
#include <cstring>
#include <string>

#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/Parser/BaseParser.h"
#include "StdLibrary/Parser/RefString.h"
#include "StdLibrary/Std/Encoding.h"
#include "StdLibrary/Std/GrowCharBuffer.h"

namespace TXML {

class TextSyntaxParser {
public:
    explicit TextSyntaxParser(StdLib::IStreamIn& stream);
    virtual ~TextSyntaxParser() = default;
    TextSyntaxParser(const TextSyntaxParser&) = delete;
    TextSyntaxParser& operator=(const TextSyntaxParser&) = delete;

    // What ReadValueElement found after the element name.
    struct ValueElement {
        bool hasText = false;           // false for a self-closing element and for components
        StdLib::RefString text;         // raw characters between the tags
        StdLib::RefString components[4];
    };

    // True once the header has asked for UTF-8 (a byte order mark or encoding "UTF-8"/"UTF8").
    bool IsUtf8() const { return utf8; }

protected:
    // A place in the input, kept for messages: the byte the cursor rested on.
    using Place = const unsigned char*;

    // Attaches the input (`length` > 0 bytes that outlive the reading) and the name messages show.
    void SetInput(const void* data, int length, const char* name);
    bool AtEnd() const { return cur == last; }
    // The current byte; 0 at the end.
    char Peek() const { return cur != last ? static_cast<char>(*cur) : '\0'; }
    // The current byte, then moves past it; 0 at the end, without moving.
    char Take() {
        if (cur == last)
            return '\0';
        const char c = static_cast<char>(*cur);
        Skip(1);
        return c;
    }
    // Moves past `count` bytes the caller has looked at (none of them a line break) and over
    // the line breaks that follow.
    void Skip(size_t count) {
        cur += count;
        while (cur != last && (*cur == '\r' || *cur == '\n'))
            ++cur;
    }
    // True when the input at the cursor begins with the whole literal (raw bytes).
    template <size_t N>
    bool IsNext(const char (&literal)[N]) const {
        return static_cast<size_t>(last - cur) >= N - 1 && std::memcmp(cur, literal, N - 1) == 0;
    }
    Place Here() const { return cur; }
    const std::string& StreamName() const { return streamName; }
    // "file(<name>)line(<line>)col(<column>)" of a place.
    std::string PlaceText(Place place) const;

    // Spaces, tabs and line breaks, and comments between them. Called before nearly every
    // token, so the common case (nothing or a few blanks to pass) is inline.
    void SkipSpaces() {
        while (cur != last && IsBlank(*cur))
            ++cur;
        if (cur != last && *cur == '<' && IsNext("<!--"))
            SkipComments();
    }
    StdLib::RefString ReadIdentifier();
    // "=", then a double-quoted string; the run is the raw bytes between the quotes.
    StdLib::RefString ReadAttributeValue();
    void ParseHeader();
    void ReadValueElement(int type, const StdLib::RefString& elementName, Place place, ValueElement& element);
    // With the cursor at "</": passes "</name>" when the name of the tag is exactly `name` (a
    // name the reader made from the input) and ">" follows at once; false, not moving, otherwise.
    bool SkipEndTagOf(const std::string& name);
    // Decodes the five entities; texts of a windows-1251 file are converted to UTF-8. The result
    // stays valid until the next decoding (it may be the run itself).
    StdLib::RefString ConvertDataString(const StdLib::RefString& str);
    // A name of the input as text in memory (converted from windows-1251 unless UTF-8).
    void NameToString(const StdLib::RefString& run, std::string& out);

    [[noreturn, gnu::cold]] void Error(const char* message) const;
    [[noreturn, gnu::cold]] void Error(const std::string& message) const { Error(message.c_str()); }
    [[noreturn, gnu::cold]] void ErrorAt(Place place, const char* message) const;
    [[noreturn, gnu::cold]] void ErrorAt(Place place, const std::string& message) const {
        ErrorAt(place, message.c_str());
    }

    StdLib::IStreamIn& stream;
    bool utf8 = false;
    StdLib::GrowCharBuffer<char> decodeBuffer;
    StdLib::Encoding encoding;
    std::string converted;  // a decoded text after its code-page conversion

private:
    static bool IsBlank(unsigned char c) {
        constexpr unsigned long long kBlanks = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n');
        return c <= ' ' && ((kBlanks >> c) & 1u) != 0;
    }
    // Comments (the cursor at "<!--") and the blanks and comments after them.
    void SkipComments();

    // The place as the byte-by-byte reader counts it: the line grows at every LF moved onto and
    // the column at every other byte but CR; the first byte and the end are never moved onto.
    StdLib::BaseParser::Position PositionOf(Place place) const;

    const unsigned char* first = nullptr;
    const unsigned char* cur = nullptr;
    const unsigned char* last = nullptr;
    std::string streamName;
};

}  // namespace TXML
