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

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool RunEquals(const StdLib::RefString& run, const char* text) {
    const size_t len = std::strlen(text);
    return static_cast<size_t>(run.len) == len && std::memcmp(run.str, text, len) == 0;
}

std::string_view RunView(const StdLib::RefString& run) {
    return run.len > 0 ? std::string_view(run.str, static_cast<size_t>(run.len)) : std::string_view();
}

bool RunsEqual(const StdLib::RefString& a, const StdLib::RefString& b) {
    return a.len == b.len && std::memcmp(a.str, b.str, static_cast<size_t>(a.len)) == 0;
}

struct Entity {
    const char* text;
    int len;
    char value;
};
const Entity kEntities[] = {{"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};

}  // namespace

TextSyntaxParser::TextSyntaxParser(StdLib::IStreamIn& input) : stream(input), decodeBuffer(512) {
    decodeBuffer.GrowTo(2048);
    decodeBuffer.Data()[2047] = '\0';
}

void TextSyntaxParser::Error(const char* message) const {
    throw ESyntaxError(StdLib::FormatString("%s: %s", parser.GetPositionString().c_str(), message));
}

void TextSyntaxParser::ErrorAt(const StdLib::BaseParser::Position& place, const char* message) const {
    throw ESyntaxError(StdLib::FormatString("%s: %s", place.ToString(parser.GetStreamName()).c_str(), message));
}

void TextSyntaxParser::SkipSpaces() {
    for (;;) {
        if (parser.IsEOF())
            return;
        const char c = parser.PeekChar();
        if (IsSpace(c)) {
            parser.AdvancePos(1);
            continue;
        }
        if (c != '<' || !parser.IsNext("<!--"))
            return;
        const StdLib::BaseParser::Position place = parser.GetPosition();
        parser.AdvancePos(4);
        while (!parser.IsNext("-->")) {
            if (parser.IsEOF())
                ErrorAt(place, "incomplete comment");
            parser.AdvancePos(1);
        }
        parser.AdvancePos(3);
    }
}

StdLib::RefString TextSyntaxParser::ReadIdentifier() {
    SkipSpaces();
    if (parser.IsEOF())
        Error("identifier expected");
    if (!kClasses.identStart[static_cast<unsigned char>(parser.PeekChar())])
        Error("unexpected character in identifier");
    const unsigned char* first = parser.GetCurPtr();
    const unsigned char* end = first + 1;
    parser.AdvancePos(1);
    // A line break ends the name even when a name byte follows it: moving passes over line
    // breaks, so the byte reached may lie beyond one.
    while (!parser.IsEOF() && parser.GetCurPtr() == end &&
           kClasses.ident[static_cast<unsigned char>(parser.PeekChar())]) {
        ++end;
        parser.AdvancePos(1);
    }
    if (parser.IsEOF())
        Error("incomplete identifier");
    return StdLib::RefString(reinterpret_cast<const char*>(first), static_cast<int>(end - first));
}

StdLib::RefString TextSyntaxParser::ReadAttributeValue() {
    SkipSpaces();
    if (parser.IsEOF() || parser.PeekChar() != '=')
        Error("'=' expected");
    parser.AdvancePos(1);
    SkipSpaces();
    if (parser.IsEOF() || parser.PeekChar() != '"')
        Error("'\"' expected");
    const StdLib::BaseParser::Position place = parser.GetPosition();
    parser.AdvancePos(1);
    const unsigned char* first = parser.GetCurPtr();
    // The run is every byte up to the closing quote, line breaks included, so that a value the
    // writer wrote with line breaks reads back whole.
    for (;;) {
        if (parser.IsEOF())
            ErrorAt(place, "incomplete string");
        if (parser.PeekChar() == '"')
            break;
        parser.AdvancePos(1);
    }
    const unsigned char* end = parser.GetCurPtr();
    parser.AdvancePos(1);
    return StdLib::RefString(reinterpret_cast<const char*>(first), static_cast<int>(end - first));
}

void TextSyntaxParser::ParseHeader() {
    SkipSpaces();
    if (parser.IsNext("\xEF\xBB\xBF")) {
        utf8 = true;
        parser.AdvancePos(3);
    }
    SkipSpaces();
    if (!parser.IsNext("<?xml"))
        return;
    const StdLib::BaseParser::Position place = parser.GetPosition();
    parser.AdvancePos(5);
    for (;;) {
        if (parser.IsNext("?>")) {
            parser.AdvancePos(2);
            return;
        }
        if (parser.IsEOF())
            ErrorAt(place, "incomplete header");
        if (parser.IsNext("encoding")) {
            parser.AdvancePos(8);
            const StdLib::RefString value = ReadAttributeValue();
            if (RunEquals(value, "UTF-8") || RunEquals(value, "UTF8"))
                utf8 = true;
            continue;
        }
        parser.AdvancePos(1);
    }
}

void TextSyntaxParser::ReadValueElement(int type, const StdLib::RefString& elementName,
                                        const StdLib::BaseParser::Position& place, ValueElement& element) {
    const ValueParsingData& row = GetValueParsingData(type);
    element.hasText = false;
    element.text = StdLib::RefString();
    for (int i = 0; i < row.componentCount; ++i) {
        const char* component = row.components[i];
        SkipSpaces();
        if (parser.IsNext("/>") || parser.IsNext(">")) {
            parser.AdvancePos(parser.IsNext("/>") ? 2 : 1);
            Error(StdLib::FormatString("attribute '%s' expected", component));
        }
        const StdLib::RefString id = ReadIdentifier();
        if (!RunEquals(id, component))
            Error(StdLib::FormatString("attribute '%s' expected", component));
        element.components[i] = ReadAttributeValue();
    }

    SkipSpaces();
    bool closed = false;
    if (parser.IsNext("/>")) {
        parser.AdvancePos(2);
        closed = true;
    }
    // Components end the element whether or not "/>" was there.
    if (row.componentCount > 0 || closed)
        return;

    if (parser.IsEOF() || parser.PeekChar() != '>')
        Error("'>' expected");
    parser.AdvancePos(1);
    const unsigned char* first = parser.GetCurPtr();
    while (parser.PeekChar() != '<' || !parser.IsNext("</")) {
        if (parser.IsEOF())
            ErrorAt(place, "incomplete value");
        parser.AdvancePos(1);
    }
    element.hasText = true;
    element.text = StdLib::RefString(reinterpret_cast<const char*>(first),
                                     static_cast<int>(parser.GetCurPtr() - first));

    const StdLib::BaseParser::Position closePlace = parser.GetPosition();
    parser.AdvancePos(2);
    SkipSpaces();
    const StdLib::RefString id = ReadIdentifier();
    SkipSpaces();
    const char c = parser.GetChar();
    if (c != '>' || !RunsEqual(id, elementName)) {
        ErrorAt(closePlace, StdLib::FormatString("'</%s>' expected to close TXML::Value at %s",
                                                 QuotedText(RunView(elementName)).c_str(),
                                                 place.ToString(parser.GetStreamName()).c_str()));
    }
}

StdLib::RefString TextSyntaxParser::ConvertDataString(const StdLib::RefString& str) {
    const int runLen = str.len;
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
            if (runLen - i >= entity.len && std::memcmp(in + i, entity.text, static_cast<size_t>(entity.len)) == 0) {
                out[resultLen++] = entity.value;
                i += entity.len;
                known = true;
                break;
            }
        }
        if (!known) {
            Error(StdLib::FormatString("invalid entity in value near pos %d: '%s'", i,
                                       QuotedText(RunView(str)).c_str()));
        }
    }
    Assert(resultLen <= (int)str.len);
    out[resultLen] = '\0';

    if (utf8 || FileCodePage::IsAscii(out, static_cast<size_t>(resultLen)))
        return StdLib::RefString(out, resultLen);
    FileCodePage::FromFile(out, static_cast<size_t>(resultLen), converted);
    return StdLib::RefString(converted.data(), static_cast<int>(converted.size()));
}

void TextSyntaxParser::NameToString(const StdLib::RefString& run, std::string& out) {
    if (utf8 || FileCodePage::IsAscii(run.str, static_cast<size_t>(run.len))) {
        out.assign(run.str, static_cast<size_t>(run.len));
        return;
    }
    FileCodePage::FromFile(run.str, static_cast<size_t>(run.len), out);
}

}  // namespace TXML
