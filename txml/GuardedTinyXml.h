#pragma once
// The one way text reaches TinyXML. Every reader built on TinyXML (the spreadsheet and GraphML
// readers, the interface's tagged texts) parses through here, never with TiXmlDocument::Parse
// or LoadFile of its own, because of two faults of the library:
// - TinyXML reads a whole encoded character wherever it meets a lead byte, also at the last byte
//   of its text, so it reads past the end of a buffer that ends in a bare terminator. The text
//   is copied into a buffer with kTinyXmlPadding zero bytes past its end.
// - TinyXML parses every element's children by calling itself, so thousands of nested elements
//   overflow the stack inside the library. Texts that nest elements deeper than
//   kTinyXmlMaxDepth are refused before TinyXML sees them (TinyXmlNesting.h).
// Texts are read as UTF-8.
#include <cstddef>
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"

class TiXmlDocument;

namespace TXML {

// The deepest element nesting accepted, the document's root element counting as 1. The
// workbooks, diagrams and tagged texts the system reads nest about ten deep.
constexpr int kTinyXmlMaxDepth = 256;

// Zero bytes after the text, the terminator included: TinyXML steps over a character of up to
// four bytes from its lead byte and looks at the byte it lands on, so four would do.
constexpr std::size_t kTinyXmlPadding = 8;

// The text up to its first zero byte (where TinyXML stops reading anyway), followed by
// kTinyXmlPadding zero bytes.
std::vector<char> PadForTinyXml(const char* text, std::size_t size);

// Parses `size` bytes of text into the document, replacing what it held. False when the text is
// nested too deeply or TinyXML finds an error; `error` then tells what is wrong and where it can,
// as "Line L, column C: <what>".
bool ParseTinyXml(const char* text, std::size_t size, TiXmlDocument& document, std::string& error);

// The rest of the stream (its size from its position) parsed as above; a stream that ends before
// its size is an error. The stream stays open and the caller's.
bool ParseTinyXmlStream(StdLib::IStreamIn& stream, TiXmlDocument& document, std::string& error);

// Reads a file of the local disk (a host path) and parses it as TinyXML's own file loader does:
// line breaks CR LF and CR read as LF, and the document's value is the path. False, with
// `error` set, when the file cannot be read or its text cannot be parsed.
bool LoadTinyXmlFile(const std::string& hostPath, TiXmlDocument& document, std::string& error);

}  // namespace TXML
