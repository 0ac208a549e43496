/*
 * Finds elements and attributes by local name, whatever prefix stands before it. The child and
 * sibling searches test elements with IsSpreadsheetElement, while the attribute search tries "ss:"
 * first and then the other prefixes. Both rely on IsPrefixedName, which splits the name at its
 * colon and has IsSpreadsheetPrefix resolve the prefix from the element upwards.
 */
#include "txml/Spreadsheet/SpreadsheetNames.h"

#include <tinyxml.h>

#include <cstring>
#include <string>

namespace XMLNotes {

const char* const kSpreadsheetNamespace = "urn:schemas-microsoft-com:office:spreadsheet";

namespace {

// Whether the prefix (its `length` first characters) stands for the spreadsheet namespace at
// the element: the nearest declaration of it on the element or an ancestor decides.
bool IsSpreadsheetPrefix(const TiXmlElement& element, const char* prefix, std::size_t length) {
    if (length == 2 && std::strncmp(prefix, "ss", 2) == 0) return true;
    const std::string declaration = "xmlns:" + std::string(prefix, length);
    for (const TiXmlNode* node = &element; node != nullptr; node = node->Parent()) {
        const TiXmlElement* scope = node->ToElement();
        if (scope == nullptr) break;
        // The nearest binding settles it: a prefix bound to another uri here is refused even if an
        // outer element binds it to the spreadsheet namespace.
        if (const char* uri = scope->Attribute(declaration.c_str())) return std::strcmp(uri, kSpreadsheetNamespace) == 0;
    }
    return false;
}

// Whether `name` is "<prefix>:<localName>" with a prefix standing for the namespace.
bool IsPrefixedName(const TiXmlElement& element, const char* name, const char* localName) {
    const char* colon = std::strchr(name, ':');
    // For "s:Cell" the colon is at 1 and the compared rest is "Cell"; ":Cell", with its empty
    // prefix, is refused.
    if (colon == nullptr || colon == name || std::strcmp(colon + 1, localName) != 0) return false;
    return IsSpreadsheetPrefix(element, name, static_cast<std::size_t>(colon - name));
}

}  // namespace

bool IsSpreadsheetElement(const TiXmlElement& element, const char* localName) {
    const char* name = element.Value();
    // A name without a prefix is accepted as it is, with no look at the default namespace.
    return std::strcmp(name, localName) == 0 || IsPrefixedName(element, name, localName);
}

const TiXmlElement* FirstSpreadsheetChild(const TiXmlNode& parent, const char* localName) {
    for (const TiXmlElement* child = parent.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        if (IsSpreadsheetElement(*child, localName)) return child;
    return nullptr;
}

const TiXmlElement* NextSpreadsheetSibling(const TiXmlElement& element, const char* localName) {
    for (const TiXmlElement* next = element.NextSiblingElement(); next != nullptr; next = next->NextSiblingElement())
        if (IsSpreadsheetElement(*next, localName)) return next;
    return nullptr;
}

const char* SpreadsheetAttribute(const TiXmlElement& element, const char* localName) {
    const std::string usual = std::string("ss:") + localName;
    if (const char* value = element.Attribute(usual.c_str())) return value;
    // An attribute without a prefix is not matched here, because IsPrefixedName needs a colon.
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next())
        if (IsPrefixedName(element, attribute->Name(), localName)) return attribute->Value();
    return nullptr;
}

}  // namespace XMLNotes
