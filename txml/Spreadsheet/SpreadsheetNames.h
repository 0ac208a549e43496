#pragma once
// Elements and attributes of the spreadsheet namespace ("urn:schemas-microsoft-com:office:
// spreadsheet") by their local names. Excel writes the elements without a prefix (the default
// namespace) and the attributes with "ss:"; other programs bind their own prefix to the
// namespace and write "<ss:Worksheet>" or "<s:Cell s:Index=...>". An element matches when it
// has the local name and no prefix (as the reader has always read it), or a prefix bound to the
// namespace where it stands; "ss" counts as bound even when the file does not declare it, as
// the reader has always taken "ss:Data" and the "ss:" attributes.
class TiXmlElement;
class TiXmlNode;

namespace XMLNotes {

extern const char* const kSpreadsheetNamespace;

bool IsSpreadsheetElement(const TiXmlElement& element, const char* localName);
// The first child element of the name, or the next sibling element after `element`; null when
// there is none.
const TiXmlElement* FirstSpreadsheetChild(const TiXmlNode& parent, const char* localName);
const TiXmlElement* NextSpreadsheetSibling(const TiXmlElement& element, const char* localName);
// The value of the attribute of the namespace with that local name ("ss:" first); null when
// absent.
const char* SpreadsheetAttribute(const TiXmlElement& element, const char* localName);

}  // namespace XMLNotes
