/*
 * Turns a tree of nodes into bytes and hands them to an output stream. Write walks the tree depth
 * first, appending each node's record to nodeData, while strings collects names and texts and
 * returns the index that stands for each in the record. Only when the walk is done do the header,
 * the string table and nodeData go out, in that order. Both buffers are shared by the append
 * functions and cleared at the start of each Write, so a walk that throws leaves nothing behind
 * for the next one.
 */
#include "txml/BinaryWriter.h"

#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "StdLibrary/Std/ByteOrder.h"
#include "StdLibrary/Std/FormatString.h"
#include "txml/BinaryFormat.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace TXML {

BinaryWriter::BinaryWriter(StdLib::IStreamOut& stream, const char* documentName, int writerOptions)
    : IWriter(documentName), options(writerOptions), out(stream) {}

// With the swap option the value is reversed before the little-endian store, so 1 becomes 00 00 00
// 01 instead of 01 00 00 00. Counts, indexes, kinds and numbers all pass through here; single
// bytes do not and are never swapped.
void BinaryWriter::AppendWord(std::uint32_t value) {
    if ((options & OptionSwapBytes) != 0)
        value = StdLib::SwapByteOrder32(value);
    // Kept as an offset, not a pointer, because the resize may move the buffer.
    const size_t at = nodeData.size();
    nodeData.resize(at + 4);
    StdLib::StoreLittleEndian32(nodeData.data() + at, value);
}

// Stores the bit pattern, not a rounded or converted number: 1.0f goes out as the word 0x3F800000.
void BinaryWriter::AppendFloat(float value) { AppendWord(std::bit_cast<std::uint32_t>(value)); }

// A value's record is its name's index, its kind and then a payload whose size depends on the
// kind. An int takes 4 + 4 + 4 = 12 bytes, a bool 4 + 4 + 1 = 9.
void BinaryWriter::AppendValue(const Node& node, int index) {
    AppendString(node.GetValueName(index));
    const int type = node.GetValueType(index);
    switch (type) {
    case TYPE_INT:
        AppendInt(type);
        AppendInt(node.GetInt(index));
        return;
    case TYPE_FLOAT:
        AppendInt(type);
        AppendFloat(node.GetFloat(index));
        return;
    case TYPE_STRING:
        AppendInt(type);
        // From the characters: a loaded long text is not made into a string for this.
        AppendString(node.GetStringView(index));
        return;
    case TYPE_BOOL:
        AppendInt(type);
        // One byte without padding, so the fields after it need not start at a multiple of four.
        nodeData.push_back(node.GetBool(index) ? 1 : 0);
        return;
    case TYPE_IPOINT2: {
        AppendInt(type);
        const IPoint2& p = node.GetIPoint2(index);
        AppendInt(p.x);
        AppendInt(p.y);
        return;
    }
    case TYPE_POINT2: {
        AppendInt(type);
        const Point2& p = node.GetPoint2(index);
        AppendFloat(p.x);
        AppendFloat(p.y);
        return;
    }
    case TYPE_POINT3: {
        AppendInt(type);
        const Point3& p = node.GetPoint3(index);
        AppendFloat(p.x);
        AppendFloat(p.y);
        AppendFloat(p.z);
        return;
    }
    case TYPE_COLOR:
        AppendInt(type);
        AppendWord(node.GetColor(index));
        return;
    case TYPE_BYTEARRAY: {
        AppendInt(type);
        const ByteArray& bytes = node.GetByteArray(index);
        // The length comes first because the raw bytes carry no end mark; an empty array is just a
        // length of 0.
        AppendInt(static_cast<int>(bytes.size()));
        nodeData.insert(nodeData.end(), bytes.begin(), bytes.end());
        return;
    }
    case TYPE_SIZE: {
        AppendInt(type);
        const Size& s = node.GetSize(index);
        AppendInt(s.w);
        AppendInt(s.h);
        return;
    }
    case TYPE_RECT: {
        AppendInt(type);
        const Rect& r = node.GetRect(index);
        AppendInt(r.x);
        AppendInt(r.y);
        AppendInt(r.w);
        AppendInt(r.h);
        return;
    }
    default:
        throw ESyntaxError(StdLib::FormatString("Invalid type %d while save binary TXML %s", type, GetName()));
    }
}

// Everything of the node's record but its children's records: name, attributes, values and the
// child count.
void BinaryWriter::AppendNodeHead(const Node& node) {
    AppendString(node.GetName());
    const int attrCount = node.GetAttrCount();
    AppendInt(attrCount);
    for (int i = 0; i < attrCount; ++i) {
        AppendString(node.GetAttrNameAt(i));
        AppendString(node.GetAttrStringAt(i));
    }
    const int valueCount = node.GetValueCount();
    AppendInt(valueCount);
    for (int i = 0; i < valueCount; ++i)
        AppendValue(node, i);
    // Comes last in the head because the children's records follow it directly, and nothing else
    // marks where they end.
    AppendInt(node.GetNodeCount());
}

void BinaryWriter::WriteBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return;
    // The stream takes an int count, so a larger buffer must be refused before the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw EFileIOException(StdLib::FormatString("TXML file '%s' - binary data of %zu bytes is too large", GetName(),
                                                    bytes.size()));
    const int size = static_cast<int>(bytes.size());
    const int written = out.Write(bytes.data(), size);
    if (written != size)
        throw EFileIOException(StdLib::FormatString("TXML file '%s' - cannot write binary data (%d of %d bytes written)",
                                                    GetName(), written, size));
}

void BinaryWriter::Write(const Node* root) {
    namespace Format = BinaryFormat;
    const bool packed = (options & OptionPacked) != 0;
    const bool swap = (options & OptionSwapBytes) != 0;

    // Zero-filled, so a field not set below goes out as 0, such as the packed size in the plain
    // variant.
    std::vector<std::uint8_t> header(Format::HeaderSize, 0);
    std::memcpy(header.data(), Format::Signature, 4);
    std::memcpy(header.data() + 4, packed ? Format::VariantPacked : Format::VariantPlain, 4);
    std::memcpy(header.data() + 8, Format::Version, 4);
    header[Format::RootFlagOffset] = root != nullptr ? 1 : 0;

    strings.Clear();
    nodeData.clear();
    if (root != nullptr) {
        strings.Add("");
        // Depth first without recursion: a node's head, then each child's record in turn.
        std::vector<std::pair<const Node*, int>> open;
        AppendNodeHead(*root);
        open.emplace_back(root, 0);
        while (!open.empty()) {
            // These are references into the vector: next must be advanced before the emplace_back
            // below, which may move the entries. For a root with children A and B, where A has a
            // child C, the records come out as root, A, C, B.
            auto& [node, next] = open.back();
            if (next >= node->GetNodeCount()) {
                open.pop_back();
                continue;
            }
            const Node* child = node->GetNodePtr(next++);
            AppendNodeHead(*child);
            open.emplace_back(child, 0);
        }
    }

    if (packed)
        StdLib::StoreLittleEndian32(header.data() + Format::PackedSizeOffset, static_cast<std::uint32_t>(nodeData.size()));
    // Must follow the last store into the header, or a field set later would keep the plain byte
    // order.
    if (swap) {
        for (int offset : Format::SwappedFieldOffsets) {
            std::uint8_t* field = header.data() + offset;
            StdLib::StoreLittleEndian32(field, StdLib::SwapByteOrder32(StdLib::LoadLittleEndian32(field)));
        }
    }
    WriteBytes(header);
    if (packed)
        throw EFileIOException(
            StdLib::FormatString("TXML file '%s' - packed binary binary format is unsupported now!", GetName()));

    // Built only now, since indexes were still being handed out during the walk. For a null root
    // no strings were added and nodeData is empty, so WriteBytes skips the latter.
    std::vector<std::uint8_t> table;
    strings.AppendTo(table, swap);
    WriteBytes(table);
    WriteBytes(nodeData);
}

}  // namespace TXML
