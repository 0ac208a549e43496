/*
 * Turns a node tree into indented XML text and hands it to a stream in large blocks. Write puts
 * out the declaration and starts the walk in WriteTree, which has WriteStart emit a node's tag,
 * attributes and values before its children are visited. The output gathers in `pending`; Flush
 * passes it on and throws when the stream takes less than it was given. The other string members
 * are work buffers reused from call to call, so a writer can run one Write at a time.
 */
#include "txml/DOMTextWriter.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "StdLibrary/Std/FormatString.h"
#include "txml/FileCodePage.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"
#include "txml/ValueParsing.h"

namespace TXML {

namespace {

// A threshold, not a limit: the size is tested after a complete tag or value, so a block can be
// larger by the length of the last one.
constexpr size_t kFlushSize = 64 * 1024;

// Works byte by byte, which suits UTF-8 too: the bytes of a multi-byte character are 0x80 or above
// and cannot match a case here. For example a<b becomes a&lt;b.
void AppendEscaped(const char* data, size_t len, std::string& out) {
    for (size_t i = 0; i < len; ++i) {
        const char c = data[i];
        switch (c) {
            case '&': out.append("&amp;"); break;
            case '\'': out.append("&apos;"); break;
            case '>': out.append("&gt;"); break;
            case '<': out.append("&lt;"); break;
            case '"': out.append("&quot;"); break;
            default: out.push_back(c); break;
        }
    }
}

void AppendFormatted(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AppendFormatted(std::string& out, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (n < 0)
        return;
    // vsnprintf returns the length without the terminator, so 511 characters still fit the buffer
    // and 512 do not.
    if (static_cast<size_t>(n) < sizeof(buffer)) {
        out.append(buffer, static_cast<size_t>(n));
        return;
    }
    // Very large floats print many digits: format again into room of the full size.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    // The first formatting used up the argument list, so it has to be started anew.
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    // Drops the extra place that was there for the terminator.
    big.resize(static_cast<size_t>(n));
    out.append(big);
}

}  // namespace

DOMTextWriter::DOMTextWriter(StdLib::IStreamOut& outStream, const char* documentName, bool useUtf8)
    : IWriter(documentName), stream(outStream), utf8(useUtf8) {}

void DOMTextWriter::Write(const Node* root) {
    out.Open(&stream);
    // A Write that ended in an exception can leave text here, which must not get into the next
    // file.
    pending.clear();
    Put(utf8 ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
             : "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n");
    if (root != nullptr)
        WriteTree(*root);
    // Sends the remainder that never reached the flush size; it has to come before the stream is
    // closed.
    Flush();
    out.Close();
}

void DOMTextWriter::Put(const char* text) { pending.append(text); }

// Conversion comes before escaping, so the escapes are added to text already in the file's
// encoding. ASCII is the same in both encodings and skips the conversion.
void DOMTextWriter::PutText(std::string_view text) {
    if (utf8 || FileCodePage::IsAscii(text.data(), text.size())) {
        AppendEscaped(text.data(), text.size(), pending);
        return;
    }
    FileCodePage::ToFile(text.data(), text.size(), converted);
    AppendEscaped(converted.data(), converted.size(), pending);
}

void DOMTextWriter::FlushIfFull() {
    if (pending.size() >= kFlushSize)
        Flush();
}

void DOMTextWriter::Flush() {
    if (pending.empty())
        return;
    // A full disk must not pass for a saved file.
    const int size = static_cast<int>(pending.size());
    const int written = out.Write(pending.data(), size);
    // Cleared before the check, so a block is not kept after a failed write; `size` was taken
    // earlier because the message needs it.
    pending.clear();
    if (written != size) {
        throw EFileIOException(StdLib::FormatString("TXML file '%s' - cannot write text data (%d of %d bytes written)",
                                                    GetName(), written, size));
    }
}

// Depth first with a list of the open nodes instead of recursion, as the readers and the binary
// writer work: a file can hold a tree far deeper than the stack could follow.
void DOMTextWriter::WriteTree(const Node& root) {
    struct Open {
        const Node* node;
        int next;  // the child to write next
    };
    std::vector<Open> open;
    std::string indent;
    if (WriteStart(root, indent))
        open.push_back({&root, 0});
    while (!open.empty()) {
        // This reference is good only until the push_back below, which may move the list. The
        // child counter is therefore advanced first, and the loop starts over after a push.
        Open& top = open.back();
        // With just the root open this is 1, so the root's children get one tab.
        const size_t depth = open.size();
        if (top.next < top.node->GetNodeCount()) {
            const Node& child = top.node->GetNode(top.next++);
            Indent(indent, depth);
            if (WriteStart(child, indent))
                open.push_back({&child, 0});
            continue;
        }
        // One less than for the children, which puts the end tag in line with its own start tag.
        Indent(indent, depth - 1);
        Put(indent);
        Put("</");
        PutText(top.node->GetName());
        Put(">\r\n");
        FlushIfFull();
        open.pop_back();
    }
}

// Replaces the old content instead of adding to it: depth 3 gives three tabs, depth 70 gives 64.
void DOMTextWriter::Indent(std::string& indent, std::size_t depth) {
    indent.assign(depth < kMaxIndentDepth ? depth : kMaxIndentDepth, '\t');
}

// The result tells WriteTree whether to keep the node open: after true an end tag is still owed,
// after false nothing more may be written for it.
bool DOMTextWriter::WriteStart(const Node& node, const std::string& indent) {
    Put(indent);
    Put("<");
    PutText(node.GetName());
    WriteAttributes(node);
    if (node.GetValueCount() == 0 && node.GetNodeCount() == 0) {
        Put("/>\r\n");
        FlushIfFull();
        return false;
    }
    Put(">\r\n");
    for (int i = 0; i < node.GetValueCount(); ++i) {
        WriteValue(node, i, indent);
        FlushIfFull();
    }
    return true;
}

void DOMTextWriter::WriteAttributes(const Node& node) {
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        Put(" ");
        PutText(node.GetAttrNameAt(i));
        Put("=\"");
        PutText(node.GetAttrStringAt(i));
        Put("\"");
    }
}

void DOMTextWriter::WriteValue(const Node& node, int index, const std::string& indent) {
    const int type = node.GetValueType(index);
    // Checked before the table lookup and before any output for this value. Child nodes are
    // refused as values because WriteTree writes them.
    if (type < 0 || type >= TYPE_COUNT || type == TYPE_NODE) {
        throw ESyntaxError(StdLib::FormatString("Unknown type while saving %s: type=%d (%s)", GetName(), type,
                                                GetValueTypeName(type)));
    }
    const ValueParsingData& row = GetValueParsingData(type);

    // The element name: the prefix, then the value's name.
    scratch.assign(row.prefix);
    scratch.append(node.GetValueName(index));

    Put(indent);
    Put("\t<");
    // `scratch` must stay unchanged from here on, since the end tag is written from it again.
    PutText(scratch);

    std::string& text = valueText;
    text.clear();
    bool hasText = true;
    switch (type) {
        case TYPE_INT: text = std::to_string(node.GetInt(index)); break;
        case TYPE_FLOAT: AppendFormatted(text, "%.8f", static_cast<double>(node.GetFloat(index))); break;
        case TYPE_BOOL: text = node.GetBool(index) ? "true" : "false"; break;
        case TYPE_STRING: break;
        case TYPE_BYTEARRAY: {
            const ByteArray& bytes = node.GetByteArray(index);
            encoding.EncodeBase64(bytes, text);
            break;
        }
        case TYPE_IPOINT2: {
            const IPoint2& p = node.GetIPoint2(index);
            // The start tag is still open at this point, so the compound kinds write their parts
            // straight into it as attributes and have no text.
            AppendFormatted(pending, " x=\"%d\" y=\"%d\"", p.x, p.y);
            hasText = false;
            break;
        }
        case TYPE_POINT2: {
            const Point2& p = node.GetPoint2(index);
            AppendFormatted(pending, " x=\"%.8f\" y=\"%.8f\"", static_cast<double>(p.x), static_cast<double>(p.y));
            hasText = false;
            break;
        }
        case TYPE_POINT3: {
            const Point3& p = node.GetPoint3(index);
            AppendFormatted(pending, " x=\"%.8f\" y=\"%.8f\" z=\"%.8f\"", static_cast<double>(p.x),
                            static_cast<double>(p.y), static_cast<double>(p.z));
            hasText = false;
            break;
        }
        case TYPE_COLOR: {
            const Color c = node.GetColor(index);
            // Alpha is in the top byte, then red, green and blue: 0x80FF4000 gives r=255, g=64,
            // b=0, a=128.
            AppendFormatted(pending, " r=\"%d\" g=\"%d\" b=\"%d\" a=\"%d\"", static_cast<int>((c >> 16) & 0xFF),
                            static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF),
                            static_cast<int>((c >> 24) & 0xFF));
            hasText = false;
            break;
        }
        case TYPE_SIZE: {
            const Size& s = node.GetSize(index);
            AppendFormatted(pending, " w=\"%d\" h=\"%d\"", s.w, s.h);
            hasText = false;
            break;
        }
        case TYPE_RECT: {
            const Rect& r = node.GetRect(index);
            AppendFormatted(pending, " x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"", r.x, r.y, r.w, r.h);
            hasText = false;
            break;
        }
        default: break;
    }

    if (!hasText) {
        Put("/>\r\n");
        return;
    }
    if (type == TYPE_STRING) {
        // Written from the characters: a loaded long text is not made into a string for this.
        const std::string_view value = node.GetStringView(index);
        // An empty string closes its own tag, so the element is kept in the file with its name.
        if (value.empty()) {
            Put("/>\r\n");
            return;
        }
        Put(">");
        PutText(value);
    } else {
        if (text.empty()) {
            Put("/>\r\n");
            return;
        }
        Put(">");
        Put(text);  // digits, "true"/"false" and base64 need no escaping
    }
    Put("</");
    PutText(scratch);
    Put(">\r\n");
}

}  // namespace TXML
