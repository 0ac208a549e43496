/*
 * Builds a tree of nodes from XML-like text in a single forward pass. Load finds the input bytes,
 * checks for the root's start tag, sets up a fresh arena and name table, and passes the root to
 * ReadTree. That loop keeps its own stack of open nodes and sends each start tag either to a new
 * child node or to ReadValue, which converts the element's text or components to a typed value.
 * Nodes, names and values are made through the arena, so it must exist before the first of them is
 * read.
 */
#include "txml/DOMTextParser.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/StringParse.h"
#include "txml/Node.h"
#include "txml/NodeArena.h"
#include "txml/PooledNodes.h"
#include "txml/QuotedText.h"
#include "txml/TXMLException.h"
#include "txml/ValueParsing.h"

namespace TXML {

namespace {

// "%f" over the run. The common plain decimal forms go through from_chars (the same correctly
// rounded result, without a copy); everything else (blanks, a "+", hexadecimal) through the
// general parser.
bool ParseFloatRun(const StdLib::RefString& run, float& out) {
    // An empty run is a failure, not zero; callers that accept a missing text test for it before
    // calling.
    if (run.len <= 0)
        return false;
    const char* first = run.str;
    const char* last = run.str + run.len;
    // from_chars takes neither a leading plus nor leading blanks, so these go straight to the
    // general parser.
    if (*first != '+' && *first != ' ' && *first != '\t') {
        float value = 0.0f;
        const auto result = std::from_chars(first, last, value);
        // On "0x1F" from_chars succeeds with 0 and stops at the x, which would be a wrong result,
        // so such a run falls through. Other trailing characters are tolerated: "1.5abc" gives
        // 1.5. A number out of range also falls through.
        if (result.ec == std::errc() && (result.ptr == last || (*result.ptr != 'x' && *result.ptr != 'X'))) {
            out = value;
            return true;
        }
    }
    return StdLib::ParseFloat(run.str, run.len, out);
}

}  // namespace

DOMTextParser::DOMTextParser(StdLib::IStreamIn& input, const char* documentName)
    : TextSyntaxParser(input), IReader(documentName) {}

// The arena is still null when no Load got as far as the root's name.
DOMTextParser::~DOMTextParser() {
    if (arena != nullptr)
        arena->Release();
}

void DOMTextParser::Load(Node*& root) {
    const int size = stream.GetSize();
    const int position = stream.GetPos();
    // The parser takes the document's name with the text: an empty document is named here.
    const auto empty = [this] {
        throw ESyntaxError(StdLib::FormatString("%s: Cannot read xml from empty stream", StdLib::BaseParser::Position().ToString(GetName()).c_str()));
    };
    // Past this check the length is at least 1, so the buffer below is never sized to zero.
    if (position >= size) empty();

    int len = size - position;
    const void* data = stream.GetDataPtr();
    if (data == nullptr) {
        dataBuffer.resize(static_cast<size_t>(len));
        const int got = stream.ReadBuf(dataBuffer.data(), len);
        if (got != len) {
            StdLib::AssertSite::Failed("s.ReadBuf(&dataBuffer[0], len) == len", __FILE__, __LINE__,
                                       __PRETTY_FUNCTION__);
            // Go on with what arrived.
            len = got > 0 ? got : 0;
            if (len == 0) empty();
        }
        data = dataBuffer.data();
    }
    // The parser works on these bytes in place, so the stream's memory or dataBuffer must stay
    // unchanged until the tree is read.
    SetInput(data, len, GetName());

    ParseHeader();
    SkipSpaces();
    if (AtEnd() || Peek() != '<')
        Error("Root item expected");
    const Place place = Here();
    Skip(1);
    const StdLib::RefString id = ReadIdentifier();
    // Copied out of the input first, because the root node is made from this string after the
    // arena has been replaced.
    NameToString(id, nodeName);
    // A second Load on the same reader gives up its hold on the previous arena here.
    if (arena != nullptr)
        arena->Release();
    arena = NodeArena::Create();
    // Must follow the creation of the arena: names kept for an earlier document belong to the old
    // one and must not be handed to new nodes.
    names.Reset(*arena);
    // Assigned before the content is read, so a caller still receives the partial tree if ReadTree
    // throws.
    root = PooledNodes::Make(*arena, nodeName);
    ReadTree(*root, place);
}

// Attributes go to the node one by one as they are read, so those before a faulty one are already
// in the tree when the error is raised.
bool DOMTextParser::ReadAttributes(Node& node) {
    for (;;) {
        SkipSpaces();
        if (IsNext("/>")) {
            Skip(2);
            return false;
        }
        if (IsNext(">")) {
            Skip(1);
            return true;
        }
        const StdLib::RefString id = ReadIdentifier();
        const StdLib::RefString raw = ReadAttributeValue();
        NameToString(id, attrName);
        const StdLib::RefString text = ConvertDataString(raw);
        // A text of length zero is passed as an empty view, without relying on its pointer.
        PooledNodes::AddAttr(*arena, node, attrName,
                             text.len > 0 ? std::string_view(text.str, static_cast<size_t>(text.len)) : std::string_view());
    }
}

// The lookup goes by the raw input bytes, and the callback supplies the converted name. It uses
// nodeName as scratch space, so a name left there by Load does not survive this call.
const std::string* DOMTextParser::KeptName(const StdLib::RefString& run) {
    return names.Find(std::string_view(run.str, static_cast<size_t>(run.len)), [&] {
        NameToString(run, nodeName);
        return std::string_view(nodeName);
    });
}

// Only a hint for capacity: it changes no content, and the first node at a depth gets none.
void DOMTextParser::ReserveLikeSibling(Node& node, size_t depth) {
    if (depth >= shapes.size())
        return;
    const Shape& shape = shapes[depth];
    PooledNodes::Reserve(*arena, node, shape.attrs, shape.values, shape.children);
}

// Children finish before their parents, so the resize may add zero entries for ancestors still
// open. Each is overwritten when that ancestor closes, which happens before another node can start
// at its depth.
void DOMTextParser::NoteShape(const Node& node, size_t depth) {
    if (depth >= shapes.size())
        shapes.resize(depth + 1);
    shapes[depth] = Shape{node.GetAttrCount(), node.GetValueCount(), node.GetNodeCount()};
}

// Iterative, so that the depth of a file cannot exhaust the stack.
void DOMTextParser::ReadTree(Node& root, Place rootPlace) {
    struct Open {
        Node* node;
        Place place;
    };
    std::vector<Open> open;
    shapes.clear();
    // A root that closes itself with "/>" is never pushed, so the loop below does not run.
    if (ReadAttributes(root))
        open.push_back({&root, rootPlace});
    else
        NoteShape(root, 0);

    while (!open.empty()) {
        SkipSpaces();
        // Tested before the plain "<", which would match an end tag as well.
        if (IsNext("</")) {
            // The quick way, comparing with the name of the innermost open node. If it declines,
            // the input must still stand at "</", as the code below skips those two characters
            // itself.
            if (SkipEndTagOf(open.back().node->GetName())) {
                NoteShape(*open.back().node, open.size() - 1);
                open.pop_back();
                continue;
            }
            Skip(2);
            const StdLib::RefString id = ReadIdentifier();
            SkipSpaces();
            const char c = Take();
            const Open& current = open.back();
            // The slower way compares the converted name, so differently written forms of one name
            // still match, and blanks may precede the ">". The message gives the place of the
            // start tag, which may be far above.
            if (c != '>' || *KeptName(id) != current.node->GetName()) {
                Error(StdLib::FormatString("'</%s>' expected to close TXML::Node at %s",
                                           QuotedText(current.node->GetName()).c_str(),
                                           PlaceText(current.place).c_str()));
            }
            NoteShape(*current.node, open.size() - 1);
            open.pop_back();
            continue;
        }
        if (IsNext("<")) {
            const Place place = Here();
            Skip(1);
            const StdLib::RefString id = ReadIdentifier();
            // The element's name alone decides whether it is a value or a child node.
            const int type = GetValueTypeByName(id.str, id.len);
            Node& parent = *open.back().node;
            if (type == TYPE_NODE) {
                Node& child = PooledNodes::AddChild(*arena, parent, KeptName(id));
                // The stack size is the new node's depth: with only the root open it is 1. The
                // node itself is pushed only if content follows.
                ReserveLikeSibling(child, open.size());
                if (ReadAttributes(child))
                    open.push_back({&child, place});
                else
                    NoteShape(child, open.size());
            } else {
                ReadValue(parent, type, id, place);
            }
            continue;
        }
        // Stray text between elements ends up here, and so does input that runs out while a node
        // is still open.
        Error("unexpected symbol - TXML::Value or TXML::Node declaration expected");
    }
}

// The whole element is read and converted before anything is added, so a malformed value raises
// its error without leaving a half-filled entry in the node.
void DOMTextParser::ReadValue(Node& node, int type, const StdLib::RefString& elementName, Place place) {
    ReadValueElement(type, elementName, place, element);

    const ValueParsingData& row = GetValueParsingData(type);
    // Element names carry a prefix that tells the kind; what is left after it is the value's own
    // name.
    const StdLib::RefString bare(elementName.str + row.prefixLen, elementName.len - row.prefixLen);
    if (bare.len <= 0)
        ErrorAt(place, "TXML::Value - non-empty name expected");
    // Never empty: a non-empty run converts to a non-empty text.
    const std::string* name = KeptName(bare);
    NodeArena& pool = *arena;

    // Components are read into locals in their listed order, so the first bad one is the one
    // reported, at the place of the element's start.
    auto intComponent = [&](int i) {
        int value = 0;
        if (!StdLib::ParseInt(element.components[i].str, element.components[i].len, value))
            ErrorAt(place, StdLib::FormatString("'%s' - int value expected", row.components[i]));
        return value;
    };
    auto floatComponent = [&](int i) {
        float value = 0.0f;
        if (!ParseFloatRun(element.components[i], value))
            ErrorAt(place, StdLib::FormatString("'%s' - float value expected", row.components[i]));
        return value;
    };

    switch (type) {
        case TYPE_INT: {
            int value = 0;
            // An element without text keeps the value 0; only text that is present and does not
            // parse is an error. Floats work the same way.
            if (element.hasText && !StdLib::ParseInt(element.text.str, element.text.len, value))
                ErrorAt(place, "int value expected");
            PooledNodes::AddValue(pool, node, name, TYPE_INT, value);
            break;
        }
        case TYPE_FLOAT: {
            float value = 0.0f;
            if (element.hasText && !ParseFloatRun(element.text, value))
                ErrorAt(place, "float value expected");
            PooledNodes::AddValue(pool, node, name, TYPE_FLOAT, value);
            break;
        }
        case TYPE_STRING: {
            const StdLib::RefString text = ConvertDataString(element.text);
            PooledNodes::AddText(
                pool, node, name,
                pool.KeepValueText(text.len > 0 ? std::string_view(text.str, static_cast<size_t>(text.len)) : std::string_view()));
            break;
        }
        case TYPE_BOOL:
            // A missing text means false, and no text raises an error here.
            PooledNodes::AddValue(pool, node, name, TYPE_BOOL,
                                  element.hasText && StdLib::StringToBool(element.text.str, element.text.len));
            break;
        case TYPE_IPOINT2: {
            const int x = intComponent(0);
            const int y = intComponent(1);
            PooledNodes::AddValue(pool, node, name, TYPE_IPOINT2, IPoint2{x, y});
            break;
        }
        case TYPE_POINT2: {
            const float x = floatComponent(0);
            const float y = floatComponent(1);
            PooledNodes::AddValue(pool, node, name, TYPE_POINT2, Point2{x, y});
            break;
        }
        case TYPE_POINT3: {
            const float x = floatComponent(0);
            const float y = floatComponent(1);
            const float z = floatComponent(2);
            PooledNodes::AddValue(pool, node, name, TYPE_POINT3, Point3{x, y, z});
            break;
        }
        case TYPE_COLOR: {
            // Each component keeps only its low 8 bits, so 256 becomes 0 and -1 becomes 255. The
            // results are packed with alpha on top: r 255, g 128, b 0, a 255 gives 0xFFFF8000.
            const unsigned r = static_cast<unsigned>(intComponent(0)) & 0xFFu;
            const unsigned g = static_cast<unsigned>(intComponent(1)) & 0xFFu;
            const unsigned b = static_cast<unsigned>(intComponent(2)) & 0xFFu;
            const unsigned a = static_cast<unsigned>(intComponent(3)) & 0xFFu;
            PooledNodes::AddValue(pool, node, name, TYPE_COLOR, Color{(a << 24) | (r << 16) | (g << 8) | b});
            break;
        }
        case TYPE_BYTEARRAY: {
            ByteArray bytes;
            // Without text the array stays empty and is still added as a value.
            if (element.text.len > 0)
                encoding.DecodeBase64(element.text.str, static_cast<size_t>(element.text.len), bytes);
            PooledNodes::AddBytes(pool, node, name, pool.KeepBytes(std::move(bytes)));
            break;
        }
        case TYPE_SIZE: {
            const int w = intComponent(0);
            const int h = intComponent(1);
            PooledNodes::AddValue(pool, node, name, TYPE_SIZE, Size{w, h});
            break;
        }
        case TYPE_RECT: {
            const int x = intComponent(0);
            const int y = intComponent(1);
            const int w = intComponent(2);
            const int h = intComponent(3);
            PooledNodes::AddValue(pool, node, name, TYPE_RECT, Rect{x, y, w, h});
            break;
        }
        default: break;
    }
}

}  // namespace TXML
