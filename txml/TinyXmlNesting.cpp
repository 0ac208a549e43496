#include "txml/TinyXmlNesting.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace TXML {
namespace {

constexpr TiXmlEncoding kEncoding = TIXML_ENCODING_UTF8;

// TinyXML keeps its reading routines for its node classes; deriving from one reaches them, so
// that the scan splits the text exactly where the parser will.
class NestingScanner : public TiXmlElement {
public:
    NestingScanner() : TiXmlElement("") {}

    TinyXmlNesting Scan(const char* text, int limit);

private:
    // An element's start tag from its '<', read as TinyXML's element parser reads it: null where
    // that parser stops with an error. `closed` tells an empty-element tag ("<a/>").
    static const char* StartTag(const char* p, std::string& name, bool& closed);
    // The end tag of the element `name`, from its "</"; null where the parser stops.
    static const char* EndTag(const char* p, const std::string& name);
};

const char* NestingScanner::StartTag(const char* p, std::string& name, bool& closed) {
    p = SkipWhiteSpace(p + 1, kEncoding);
    p = ReadName(p, &name, kEncoding);
    if (p == nullptr || *p == '\0') return nullptr;
    while (true) {
        p = SkipWhiteSpace(p, kEncoding);
        if (p == nullptr || *p == '\0') return nullptr;
        if (*p == '/') {
            closed = true;
            return p[1] == '>' ? p + 2 : nullptr;
        }
        if (*p == '>') {
            closed = false;
            return p + 1;
        }
        // A repeated attribute stops the parser; the scan reads on, which can only find more.
        TiXmlAttribute attribute;
        p = attribute.Parse(p, nullptr, kEncoding);
        if (p == nullptr || *p == '\0') return nullptr;
    }
}

const char* NestingScanner::EndTag(const char* p, const std::string& name) {
    const std::string endTag = "</" + name;
    if (!StringEqual(p, endTag.c_str(), false, kEncoding)) return nullptr;
    p = SkipWhiteSpace(p + endTag.size(), kEncoding);
    return p != nullptr && *p == '>' ? p + 1 : nullptr;
}

TinyXmlNesting NestingScanner::Scan(const char* text, int limit) {
    TinyXmlNesting result;
    std::vector<std::string> open;  // the names of the elements being read, innermost last
    const char* beforeSpace = text;
    const char* p = SkipWhiteSpace(text, kEncoding);
    while (p != nullptr && *p != '\0') {
        if (!open.empty() && *p != '<') {
            TiXmlText textNode("");
            p = textNode.Parse(IsWhiteSpaceCondensed() ? p : beforeSpace, nullptr, kEncoding);
        } else if (!open.empty() && StringEqual(p, "</", false, kEncoding)) {
            p = EndTag(p, open.back());
            open.pop_back();
        } else {
            // Outside every element, whatever is not markup ends the document.
            const std::unique_ptr<TiXmlNode> node(Identify(p, kEncoding));
            if (!node) break;
            if (node->ToElement() == nullptr) {
                p = node->Parse(p, nullptr, kEncoding);
            } else {
                const int depth = static_cast<int>(open.size()) + 1;
                if (depth > limit) {
                    result.depth = depth;
                    result.at = static_cast<std::size_t>(p - text);
                    result.tooDeep = true;
                    return result;
                }
                if (depth > result.depth) result.depth = depth;
                std::string name;
                bool closed = false;
                p = StartTag(p, name, closed);
                if (p != nullptr && !closed) open.push_back(std::move(name));
            }
        }
        if (p == nullptr) break;
        beforeSpace = p;
        p = SkipWhiteSpace(p, kEncoding);
    }
    return result;
}

}  // namespace

TinyXmlNesting ScanTinyXmlNesting(const std::vector<char>& padded, int limit) {
    NestingScanner scanner;
    return scanner.Scan(padded.data(), limit);
}

}  // namespace TXML
