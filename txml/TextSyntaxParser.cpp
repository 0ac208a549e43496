/*
 * Scans a document's text in memory and hands out its pieces: header, names, attribute values and
 * whole value elements. SetInput comes first and sets the range from first to last; cur then moves
 * through it, and the read methods leave it just after what they took. Results are mostly runs
 * pointing into the input, not copies, with entities and code page still as in the file.
 * ConvertDataString and NameToString turn such runs into finished text. Failures are thrown as
 * ESyntaxError with a place worked out from the pointer.
 */
#include "txml/TextSyntaxParser.h"

#include <cstring>
#include <string_view>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/FormatString.h"
#include "txml/FileCodePage.h"
#include "txml/QuotedText.h"
#include "txml/TXMLException.h"
#include "txml/ValueParsing.h"

namespace TXML {

namespace {

// Lookup tables for name bytes, indexed by an unsigned byte. Bytes from 128 up count as name
// bytes, so names in a national code page or in UTF-8 are read whole. A digit may start a name,
// while '-', '.' and ':' may only follow.
struct CharClasses {
    bool identStart[256] = {};
    bool ident[256] = {};
    CharClasses() {
        for (int c = 0; c < 256; ++c) {
            const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                               c == '_' || c >= 128;
            identStart[c] = start;
            ident[c] = start || c == '-' || c == '.' || c == ':';
        }
    }
};

const CharClasses kClasses;

// Names are short: a plain loop beats a call into the C library.
bool SameBytes(const char* a, const char* b, size_t len) {
    for (size_t i = 0; i < len; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The run has a length and text a closing zero, so both ends are checked: the run "UTF" against
// "UTF-8" passes the loop but fails at the end, where text still has '-'.
bool RunEquals(const StdLib::RefString& run, const char* text) {
    int i = 0;
    for (; i < run.len; ++i) {
        if (text[i] == '\0' || run.str[i] != text[i])
            return false;
    }
    return text[i] == '\0';
}

std::string_view RunView(const StdLib::RefString& run) {
    // A length of zero or less gives an empty view; a negative one cast to size_t would become
    // huge.
    return run.len > 0 ? std::string_view(run.str, static_cast<size_t>(run.len)) : std::string_view();
}

bool RunsEqual(const StdLib::RefString& a, const StdLib::RefString& b) {
    // Lengths are compared first, so the byte loop cannot run past the shorter run.
    return a.len == b.len && SameBytes(a.str, b.str, static_cast<size_t>(a.len));
}

// Where `mark` first begins at or after `from`, or null when it is not there.
const unsigned char* FindMark(const unsigned char* from, const unsigned char* last, std::string_view mark) {
    while (from < last) {
        const void* hit = std::memchr(from, mark[0], static_cast<size_t>(last - from));
        if (hit == nullptr)
            return nullptr;
        const auto* at = static_cast<const unsigned char*>(hit);
        if (static_cast<size_t>(last - at) >= mark.size() &&
            SameBytes(reinterpret_cast<const char*>(at), mark.data(), mark.size()))
            return at;
        // Going on just one byte after a failed hit finds overlapping marks: in "--->" the hit at
        // 0 fails, and the next one at 1 is "-->".
        from = at + 1;
    }
    return nullptr;
}

struct Entity {
    const char* text;
    int len;
    char value;
};
// Each length is that of its text, and each entity becomes one shorter byte, which
// ConvertDataString relies on for its buffer size. Numeric references such as "&#65;" are not
// listed and so are refused.
const Entity kEntities[] = {{"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};

}  // namespace

TextSyntaxParser::TextSyntaxParser(StdLib::IStreamIn& input) : stream(input), decodeBuffer(512) {
    decodeBuffer.GrowTo(2048);
    decodeBuffer.Data()[2047] = '\0';
}

// The data is not copied: the caller keeps it alive while the parser and the runs it returned are
// in use. A negative length counts as empty.
void TextSyntaxParser::SetInput(const void* data, int length, const char* name) {
    streamName = name != nullptr ? name : "";
    if (data == nullptr)
        StdLib::FatalError("SetInputStream(%s) - null data ptr!", streamName.c_str());
    first = static_cast<const unsigned char*>(data);
    cur = first;
    last = first + (length > 0 ? length : 0);
}

// Counts lines from the start of the text at each call, which keeps the scanning itself free of
// bookkeeping. In "ab\ncd" the line break sets the column to 0, so 'c' is column 1 and 'd' column
// 2 of the next line. Carriage returns do not count.
StdLib::BaseParser::Position TextSyntaxParser::PositionOf(Place place) const {
    StdLib::BaseParser::Position position;
    position.offset = static_cast<int>(place - first);
    const unsigned char* end = place < last ? place + 1 : last;
    for (const unsigned char* p = first + 1; p < end; ++p) {
        if (*p == '\n') {
            ++position.line;
            position.column = 0;
        } else if (*p != '\r') {
            ++position.column;
        }
    }
    return position;
}

std::string TextSyntaxParser::PlaceText(Place place) const { return PositionOf(place).ToString(streamName); }

// Reports the place of cur, so what was skipped before the call decides which place is shown.
// ErrorAt is for a construct that began earlier, such as an unclosed comment.
void TextSyntaxParser::Error(const char* message) const {
    throw ESyntaxError(StdLib::FormatString("%s: %s", PlaceText(cur).c_str(), message));
}

void TextSyntaxParser::ErrorAt(Place place, const char* message) const {
    throw ESyntaxError(StdLib::FormatString("%s: %s", PlaceText(place).c_str(), message));
}

void TextSyntaxParser::SkipComments() {
    // Loops because blanks and comments may alternate; it ends at the first other byte or at the
    // end of the text.
    for (;;) {
        while (cur != last && IsBlank(*cur))
            ++cur;
        if (!IsNext("<!--"))
            return;
        // The opening mark's own dashes cannot close the comment: "<!-->" is still open.
        const Place place = cur;
        // The end mark is looked for from the first byte after the opening one.
        const unsigned char* close = FindMark(cur + 4, last, "-->");
        if (close == nullptr) {
            cur = last;
            ErrorAt(place, "incomplete comment");
        }
        cur = close;
        Skip(3);
    }
}

// Returns the name as a run in the input and leaves cur behind it. In id="5" the run is "id" and
// cur stands at '='.
StdLib::RefString TextSyntaxParser::ReadIdentifier() {
    SkipSpaces();
    if (AtEnd())
        Error("identifier expected");
    if (!kClasses.identStart[*cur])
        Error("unexpected character in identifier");
    const unsigned char* start = cur;
    // A line break ends the name even when a name byte follows it.
    const unsigned char* end = cur + 1;
    while (end != last && kClasses.ident[*end])
        ++end;
    cur = end;
    Skip(0);
    // A name is never the last thing in a document, so reaching the end here means the text was
    // cut off.
    if (AtEnd())
        Error("incomplete identifier");
    return StdLib::RefString(reinterpret_cast<const char*>(start), static_cast<int>(end - start));
}

// Expects '=' and a value in double quotes, with spaces allowed around the '='. The run excludes
// the quotes and still holds its entities.
StdLib::RefString TextSyntaxParser::ReadAttributeValue() {
    SkipSpaces();
    if (AtEnd() || *cur != '=')
        Error("'=' expected");
    Skip(1);
    SkipSpaces();
    if (AtEnd() || *cur != '"')
        Error("'\"' expected");
    // Remembers the opening quote, so that a missing closing one is reported there and not at the
    // end of the text.
    const Place place = cur;
    // Line breaks right after the opening quote are passed over as everywhere; from the first
    // other byte on, the run is every byte up to the closing quote, line breaks included, so
    // that a value the writer wrote with line breaks reads back whole.
    Skip(1);
    const unsigned char* start = cur;
    const void* quote = cur != last ? std::memchr(cur, '"', static_cast<size_t>(last - cur)) : nullptr;
    if (quote == nullptr) {
        cur = last;
        ErrorAt(place, "incomplete string");
    }
    const unsigned char* end = static_cast<const unsigned char*>(quote);
    cur = end;
    Skip(1);
    return StdLib::RefString(reinterpret_cast<const char*>(start), static_cast<int>(end - start));
}

// The header is optional: without "<?xml" only the byte order mark and spaces are consumed. The
// mark or a UTF-8 encoding value sets utf8, and no other encoding value resets it.
void TextSyntaxParser::ParseHeader() {
    SkipSpaces();
    if (IsNext("\xEF\xBB\xBF")) {
        utf8 = true;
        Skip(3);
    }
    SkipSpaces();
    if (!IsNext("<?xml"))
        return;
    const Place place = cur;
    Skip(5);
    for (;;) {
        if (IsNext("?>")) {
            Skip(2);
            return;
        }
        if (AtEnd())
            ErrorAt(place, "incomplete header");
        if (IsNext("encoding")) {
            Skip(8);
            const StdLib::RefString value = ReadAttributeValue();
            if (RunEquals(value, "UTF-8") || RunEquals(value, "UTF8"))
                utf8 = true;
            // Goes back to the test for "?>" at once: after encoding="UTF-8"?> cur already stands
            // at the '?', and the Skip below would step over it and miss the header's end.
            continue;
        }
        Skip(1);
    }
}

// Reads the rest of an element whose name has just been taken. The type's table row decides the
// form: with components they are attributes, without them the value is the text between the tags.
// Only the first componentCount entries are written, so the others keep what an earlier element
// left.
void TextSyntaxParser::ReadValueElement(int type, const StdLib::RefString& elementName, Place place,
                                        ValueElement& element) {
    const ValueParsingData& row = GetValueParsingData(type);
    element.hasText = false;
    element.text = StdLib::RefString();
    for (int i = 0; i < row.componentCount; ++i) {
        const char* component = row.components[i];
        SkipSpaces();
        if (IsNext("/>") || IsNext(">")) {
            Skip(IsNext("/>") ? 2 : 1);
            Error(StdLib::FormatString("attribute '%s' expected", component));
        }
        const StdLib::RefString id = ReadIdentifier();
        // Components must come in the order of the table; the right attributes in another order
        // are refused.
        if (!RunEquals(id, component))
            Error(StdLib::FormatString("attribute '%s' expected", component));
        element.components[i] = ReadAttributeValue();
    }

    SkipSpaces();
    bool closed = false;
    // An element closed this way leaves hasText false, while one with an empty text between its
    // tags gets hasText true and a length of 0.
    if (IsNext("/>")) {
        Skip(2);
        closed = true;
    }
    // Components end the element whether or not "/>" was there.
    if (row.componentCount > 0 || closed)
        return;

    if (AtEnd() || *cur != '>')
        Error("'>' expected");
    Skip(1);
    const unsigned char* start = cur;
    // The text ends at the first "</", whatever stands before it. In <a>x<b>y</b></a> the text
    // would be "x<b>y", and the end tag of b then fails the name check below.
    const unsigned char* close = FindMark(cur, last, "</");
    if (close == nullptr) {
        cur = last;
        ErrorAt(place, "incomplete value");
    }
    cur = close;
    element.hasText = true;
    element.text = StdLib::RefString(reinterpret_cast<const char*>(start), static_cast<int>(close - start));

    // Nearly always the end tag is the element's name right after "</" and then ">"; what the
    // general path below would read then is exactly that.
    const size_t nameLen = static_cast<size_t>(elementName.len);
    // The length test comes first so that the byte after the name can be read: "</Item>" has 7
    // bytes, more than 4 + 2, and its '>' is at index 6.
    if (static_cast<size_t>(last - close) > nameLen + 2 && close[2 + nameLen] == '>' &&
        SameBytes(reinterpret_cast<const char*>(close + 2), elementName.str, nameLen)) {
        cur = close + 2 + nameLen;
        Skip(1);
        return;
    }

    const Place closePlace = cur;
    Skip(2);
    SkipSpaces();
    const StdLib::RefString id = ReadIdentifier();
    SkipSpaces();
    const char c = Take();
    // Reached for forms such as "</Item >". The error points at the end tag, and its message also
    // gives the place where the element began.
    if (c != '>' || !RunsEqual(id, elementName)) {
        ErrorAt(closePlace, StdLib::FormatString("'</%s>' expected to close TXML::Value at %s",
                                                 QuotedText(RunView(elementName)).c_str(),
                                                 PlaceText(place).c_str()));
    }
}

// Expects cur at "</", which it does not check. On false cur has not moved, so the caller can
// still read the tag the general way. A name with non-ASCII letters in a file that is not UTF-8 is
// left to that way, because its converted text differs from the file's bytes.
bool TextSyntaxParser::SkipEndTagOf(const std::string& name) {
    // The general path (ReadIdentifier and the checks after it) reads exactly such a tag so: the
    // name is a run of name bytes, since it was read as one and its text is that run's.
    if (!utf8 && !FileCodePage::IsAscii(name.data(), name.size()))
        return false;
    const size_t len = name.size();
    if (static_cast<size_t>(last - cur) <= len + 2 || cur[2 + len] != '>' ||
        !SameBytes(reinterpret_cast<const char*>(cur + 2), name.data(), len))
        return false;
    cur += 2 + len;
    Skip(1);
    return true;
}

// Returns the run itself, the decode buffer or the converted text, depending on what was needed.
// The last two are overwritten by later calls, so the result must be used or copied before the
// next one.
StdLib::RefString TextSyntaxParser::ConvertDataString(const StdLib::RefString& str) {
    const int runLen = str.len;
    // Most texts hold no entity and need no conversion: they are the run itself.
    if (runLen > 0 && std::memchr(str.str, '&', static_cast<size_t>(runLen)) == nullptr &&
        (utf8 || FileCodePage::IsAscii(str.str, static_cast<size_t>(runLen))))
        return str;
    // Room for the whole run and a closing zero is enough, because entities only shrink: "a&lt;b"
    // goes from 6 bytes to the 3 of "a<b".
    decodeBuffer.GrowTo(static_cast<size_t>(runLen) + 1);
    char* out = decodeBuffer.Data();
    int resultLen = 0;
    const char* in = str.str;
    for (int i = 0; i < runLen;) {
        const char c = in[i];
        if (c != '&') {
            out[resultLen++] = c;
            ++i;
            continue;
        }
        bool known = false;
        for (const Entity& entity : kEntities) {
            // The length test keeps memcmp inside the run when it ends in the middle of an entity,
            // as in "&am".
            if (runLen - i >= entity.len && std::memcmp(in + i, entity.text, static_cast<size_t>(entity.len)) == 0) {
                out[resultLen++] = entity.value;
                // Continues behind the entity, so its result is not decoded again: "&amp;lt;"
                // becomes "&lt;".
                i += entity.len;
                known = true;
                break;
            }
        }
        // A bare '&' also ends up here, so a literal one must be written as "&amp;".
        if (!known) {
            Error(StdLib::FormatString("invalid entity in value near pos %d: '%s'", i,
                                       QuotedText(RunView(str)).c_str()));
        }
    }
    Assert(resultLen <= (int)str.len);
    out[resultLen] = '\0';

    // The test is made on the decoded bytes; ASCII is the same in both encodings and needs no
    // conversion.
    if (utf8 || FileCodePage::IsAscii(out, static_cast<size_t>(resultLen)))
        return StdLib::RefString(out, resultLen);
    FileCodePage::FromFile(out, static_cast<size_t>(resultLen), converted);
    return StdLib::RefString(converted.data(), static_cast<int>(converted.size()));
}

// Copies the name, so the result does not depend on the input or the buffers. There is no entity
// step: '&' is not a name byte, so a run from ReadIdentifier cannot hold one.
void TextSyntaxParser::NameToString(const StdLib::RefString& run, std::string& out) {
    if (utf8 || FileCodePage::IsAscii(run.str, static_cast<size_t>(run.len))) {
        out.assign(run.str, static_cast<size_t>(run.len));
        return;
    }
    FileCodePage::FromFile(run.str, static_cast<size_t>(run.len), out);
}

}  // namespace TXML
