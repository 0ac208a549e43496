#pragma once
// The tokenizer of the text form: white space and comments, identifiers, quoted values, the
// optional header, the rest of a value element, and the decoding of texts. Every token is a run
// into the input; only decoded texts are copied, into one reused buffer.
//
// Errors throw ESyntaxError "<place>: <message>" with the place as
// "file(<name>)line(<line>)col(<column>)".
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
    void SkipSpaces();
    StdLib::RefString ReadIdentifier();
    // "=", then a double-quoted string; the run is the raw bytes between the quotes.
    StdLib::RefString ReadAttributeValue();
    void ParseHeader();
    void ReadValueElement(int type, const StdLib::RefString& elementName, const StdLib::BaseParser::Position& place,
                          ValueElement& element);
    // Decodes the five entities; texts of a windows-1251 file are converted to UTF-8. The result
    // stays valid until the next decoding.
    StdLib::RefString ConvertDataString(const StdLib::RefString& str);
    // A name of the input as text in memory (converted from windows-1251 unless UTF-8).
    void NameToString(const StdLib::RefString& run, std::string& out);

    [[noreturn]] void Error(const char* message) const;
    [[noreturn]] void Error(const std::string& message) const { Error(message.c_str()); }
    [[noreturn]] void ErrorAt(const StdLib::BaseParser::Position& place, const char* message) const;
    [[noreturn]] void ErrorAt(const StdLib::BaseParser::Position& place, const std::string& message) const {
        ErrorAt(place, message.c_str());
    }

    StdLib::IStreamIn& stream;
    StdLib::BaseParser parser;
    bool utf8 = false;
    StdLib::GrowCharBuffer<char> decodeBuffer;
    StdLib::Encoding encoding;
    std::string converted;  // a decoded text after its code-page conversion
};

}  // namespace TXML
