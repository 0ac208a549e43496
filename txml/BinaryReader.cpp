#include "txml/BinaryReader.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

#include "StdLibrary/Std/ByteOrder.h"
#include "StdLibrary/Std/FormatString.h"
#include "txml/BinaryFormat.h"
#include "txml/Node.h"
#include "txml/NodeArena.h"
#include "txml/PooledNodes.h"
#include "txml/TXMLException.h"

namespace TXML {

namespace {

// The smallest records that a count can stand for, so that a damaged count is refused before
// anything is reserved for it: an attribute is two string indexes; a value its name, its tag and
// at least one byte of data (a bool); a child node its name and three counts.
constexpr int kAttributeBytes = 8;
constexpr int kValueBytes = 9;
constexpr int kNodeBytes = 16;

// A byte of the file shown in a message: a zero byte would end the message's text there.
char Printable(std::uint8_t byte) { return byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?'; }

bool SameFour(const std::uint8_t* bytes, const char (&expected)[4]) { return std::memcmp(bytes, expected, 4) == 0; }

}  // namespace

BinaryReader::BinaryReader(StdLib::IStreamIn& stream, const char* documentName) : IReader(documentName) {
    const int remaining = stream.GetSize() - stream.GetPos();
    const std::uint8_t* inPlace = stream.GetDataPtr();
    if (inPlace != nullptr && remaining > 0) {
        data = inPlace;
        size = remaining;
        stream.Seek(stream.GetSize(), StdLib::IBaseStream::SeekBegin);
    } else {
        input.Open(stream);
        input.Seek(0, StdLib::IBaseStream::SeekBegin);
        data = input.GetDataPtr();
        size = input.GetSize();
    }
}

BinaryReader::~BinaryReader() {
    if (arena != nullptr)
        arena->Release();
}

NodeArena& BinaryReader::Arena() {
    if (arena == nullptr)
        arena = NodeArena::Create();
    return *arena;
}

void BinaryReader::Corrupted(const std::string& detail) const {
    throw EFileIOException(
        StdLib::FormatString("TXML file '%s' - binary data is corrupted: %s", GetName(), detail.c_str()));
}

void BinaryReader::Need(long long count, const char* what) const {
    const long long left = static_cast<long long>(size) - position;
    if (count > left) [[unlikely]]
        Corrupted(StdLib::FormatString("%s at offset %d needs %lld bytes, %lld left", what, position, count, left));
}

[[gnu::always_inline]] inline std::uint32_t BinaryReader::ReadWord(const char* what) {
    if (size - position < 4) [[unlikely]]
        Need(4, what);
    const std::uint32_t word = StdLib::LoadLittleEndian32(data + position);
    position += 4;
    return word;
}

void BinaryReader::ReadBytes(void* target, int count, const char* what) {
    Need(count, what);
    if (count > 0)
        std::memcpy(target, data + position, static_cast<size_t>(count));
    position += count;
}

void BinaryReader::BadCount(const char* what, int at, std::int32_t count, int minimumBytesEach) const {
    if (count < 0)
        Corrupted(StdLib::FormatString("%s at offset %d is negative (%d)", what, at, count));
    const long long needed = static_cast<long long>(count) * minimumBytesEach;
    const long long left = static_cast<long long>(size) - position;
    Corrupted(StdLib::FormatString("%s %d at offset %d needs %lld bytes, %lld left", what, count, at, needed, left));
}

// Three per node: the messages are built out of line.
inline int BinaryReader::ReadCount(const char* what, int minimumBytesEach) {
    const int at = position;
    const auto count = static_cast<std::int32_t>(ReadWord(what));
    if (count < 0 || static_cast<long long>(count) * minimumBytesEach > static_cast<long long>(size) - position)
        [[unlikely]] BadCount(what, at, count, minimumBytesEach);
    return count;
}

void BinaryReader::BadTableIndex(const char* what, int at, std::int32_t index) const {
    Corrupted(StdLib::FormatString("%s at offset %d is string %d, outside the table of %d strings", what, at, index,
                                   strings.GetCount()));
}

// Every name and text goes through here, so the message is built out of line.
inline std::int32_t BinaryReader::ReadTableIndex(const char* what) {
    const int at = position;
    const auto index = static_cast<std::int32_t>(ReadWord(what));
    if (index < 0 || index >= strings.GetCount()) [[unlikely]]
        BadTableIndex(what, at, index);
    return index;
}

inline std::string_view BinaryReader::ReadTableNameView(const char* what) {
    return *KeptName(ReadTableIndex(what));
}

inline std::string_view BinaryReader::ReadTableText(const char* what) {
    std::string_view view;
    strings.GetView(ReadTableIndex(what), view);
    return view;
}

// A node name is checked as the node constructor from a table entry checks it: an index outside
// the table counts as an empty name.
inline std::int32_t BinaryReader::ReadNodeName(const char* what) {
    const int at = position;
    const auto index = static_cast<std::int32_t>(ReadWord(what));
    if (index < 0 || index >= strings.GetCount() || KeptName(index)->empty()) [[unlikely]]
        BadNodeName(what, at);
    return index;
}

// The node's own refusal of an empty name, which does not say where: the reader adds the file
// and the place.
void BinaryReader::BadNodeName(const char* what, int at) const {
    std::string refusal;
    try {
        static_cast<void>(Node(""));
    } catch (const ESyntaxError& e) {
        refusal = e.what();
    }
    throw ESyntaxError(
        StdLib::FormatString("TXML file '%s' - %s at offset %d: %s", GetName(), what, at, refusal.c_str()));
}

void BinaryReader::ForgetKept() {
    keptNames.assign(static_cast<size_t>(strings.GetCount()), nullptr);
    keptTexts.assign(static_cast<size_t>(strings.GetCount()), KeptText{});
}

const std::string* BinaryReader::KeepName(std::int32_t index) {
    std::string_view view;
    strings.GetView(index, view);
    // A name ends at its first zero byte, as a C string does.
    return keptNames[static_cast<size_t>(index)] = arena->KeepText(view.substr(0, view.find('\0')));
}

KeptText BinaryReader::KeepText(std::int32_t index) {
    std::string_view view;
    strings.GetView(index, view);
    return keptTexts[static_cast<size_t>(index)] = arena->KeepValueText(view);
}

void BinaryReader::ReadValue(Node& node, bool pooled) {
    const std::int32_t nameIndex = ReadTableIndex("value name");
    const std::string* keptName = KeptName(nameIndex);
    const char* name = keptName->c_str();
    const auto type = static_cast<std::int32_t>(ReadWord("value type"));
    // A value without a name goes to the node's own adder, which refuses it in its own words; so
    // does every value of a node from elsewhere, which must own what it holds.
    const bool shared = pooled && !keptName->empty();
    const auto add = [&](const auto& data, auto adder) {
        if (shared)
            PooledNodes::AddValue(*arena, node, keptName, type, data);
        else
            adder(name, data);
    };
    switch (type) {
    case TYPE_INT:
        add(static_cast<int>(ReadWord("int value")), [&](const char* n, int v) { node.AddInt(n, v); });
        return;
    case TYPE_FLOAT:
        add(std::bit_cast<float>(ReadWord("float value")), [&](const char* n, float v) { node.AddFloat(n, v); });
        return;
    case TYPE_STRING: {
        const std::int32_t textIndex = ReadTableIndex("string value");
        // A string value takes any name, an empty one too.
        if (pooled) {
            PooledNodes::AddText(*arena, node, keptName, KeptTextAt(textIndex));
        } else {
            std::string_view text;
            strings.GetView(textIndex, text);
            node.AddString(name, text.data(), static_cast<int>(text.size()));
        }
        return;
    }
    case TYPE_BOOL: {
        std::uint8_t flag = 0;
        ReadBytes(&flag, 1, "bool value");
        add(flag != 0, [&](const char* n, bool v) { node.AddBool(n, v); });
        return;
    }
    case TYPE_IPOINT2: {
        IPoint2 p;
        p.x = static_cast<int>(ReadWord("IPoint2 value"));
        p.y = static_cast<int>(ReadWord("IPoint2 value"));
        add(p, [&](const char* n, const IPoint2& v) { node.AddIPoint2(n, v); });
        return;
    }
    case TYPE_POINT2: {
        Point2 p;
        p.x = std::bit_cast<float>(ReadWord("Point2 value"));
        p.y = std::bit_cast<float>(ReadWord("Point2 value"));
        add(p, [&](const char* n, const Point2& v) { node.AddPoint2(n, v); });
        return;
    }
    case TYPE_POINT3: {
        Point3 p;
        p.x = std::bit_cast<float>(ReadWord("Point3 value"));
        p.y = std::bit_cast<float>(ReadWord("Point3 value"));
        p.z = std::bit_cast<float>(ReadWord("Point3 value"));
        add(p, [&](const char* n, const Point3& v) { node.AddPoint3(n, v); });
        return;
    }
    case TYPE_COLOR:
        add(Color{ReadWord("Color value")}, [&](const char* n, Color v) { node.AddColor(n, v); });
        return;
    case TYPE_BYTEARRAY: {
        const int length = ReadCount("ByteArray length", 1);
        bytes.resize(static_cast<size_t>(length));
        ReadBytes(bytes.data(), length, "ByteArray value");
        if (shared)
            PooledNodes::AddBytes(*arena, node, keptName, arena->KeepBytes(ByteArray(bytes)));
        else
            node.AddByteArray(name, bytes);
        return;
    }
    case TYPE_SIZE: {
        Size sz;
        sz.w = static_cast<int>(ReadWord("Size value"));
        sz.h = static_cast<int>(ReadWord("Size value"));
        add(sz, [&](const char* n, const Size& v) { node.AddSize(n, v); });
        return;
    }
    case TYPE_RECT: {
        Rect r;
        r.x = static_cast<int>(ReadWord("Rect value"));
        r.y = static_cast<int>(ReadWord("Rect value"));
        r.w = static_cast<int>(ReadWord("Rect value"));
        r.h = static_cast<int>(ReadWord("Rect value"));
        add(r, [&](const char* n, const Rect& v) { node.AddRect(n, v); });
        return;
    }
    default:
        throw ESyntaxError(StdLib::FormatString("Invalid type %d while read binary TXML %s", type, GetName()));
    }
}

// Attributes and values of the node; the result is its child count, whose records follow.
int BinaryReader::ReadNodeBody(Node& node, bool pooled) {
    // Each count has been checked against the bytes left, so the room reserved for it is
    // bounded by the input's size.
    const int attrCount = ReadCount("attribute count", kAttributeBytes);
    if (pooled)
        PooledNodes::Reserve(*arena, node, attrCount, 0, 0);
    else if (attrCount > 0)
        node.ReserveAttrs(attrCount);
    for (int i = 0; i < attrCount; ++i) {
        item = {"attribute", position};
        const std::string_view name = ReadTableNameView("attribute name");
        const std::string_view text = ReadTableText("attribute value");
        // A name the node refuses goes to its own adder, which says why.
        if (pooled && !name.empty())
            PooledNodes::AddAttr(*arena, node, name, text);
        else
            node.AddAttrString(name.data(), text.data(), static_cast<int>(text.size()));
    }

    const int valueCount = ReadCount("value count", kValueBytes);
    if (pooled)
        PooledNodes::Reserve(*arena, node, 0, valueCount, 0);
    else if (valueCount > 0)
        node.ReserveValues(valueCount);
    for (int i = 0; i < valueCount; ++i) {
        item = {"value", position};
        ReadValue(node, pooled);
    }

    const int childCount = ReadCount("child count", kNodeBytes);
    if (pooled)
        PooledNodes::Reserve(*arena, node, 0, 0, childCount);
    else if (childCount > 0)
        node.ReserveNodes(childCount);
    return childCount;
}

void BinaryReader::LoadNode(Node& node) { LoadTree(node, false); }

void BinaryReader::LoadTree(Node& node, bool nodeIsPooled) {
    NodeArena& pool = Arena();
    // Depth first with a list of the open nodes instead of recursion, so that the depth of a
    // file's tree is bounded by its size only, never by the thread's stack.
    struct Open {
        Node* node;
        int childrenLeft;
    };
    std::vector<Open> open;
    open.push_back({&node, ReadNodeBody(node, nodeIsPooled)});
    while (!open.empty()) {
        Open& top = open.back();
        if (top.childrenLeft == 0) {
            open.pop_back();
            continue;
        }
        --top.childrenLeft;
        Node* parent = top.node;
        // Appended by name: taking over a made node would first search the parent's children
        // for it, which makes a wide node quadratic.
        const std::int32_t nameIndex = ReadNodeName("node name");
        Node& child = PooledNodes::AddChild(pool, *parent, KeptName(nameIndex));
        open.push_back({&child, ReadNodeBody(child, true)});
    }
}

void BinaryReader::Load(Node*& root) {
    namespace Format = BinaryFormat;
    std::uint8_t header[Format::HeaderSize] = {};
    const int got = size < Format::HeaderSize ? size : Format::HeaderSize;
    if (got > 0)
        std::memcpy(header, data, static_cast<size_t>(got));
    position = got;
    if (got < 8 || !SameFour(header, Format::Signature) ||
        !(SameFour(header + 4, Format::VariantPlain) || SameFour(header + 4, Format::VariantPacked)))
        throw EFileIOException(StdLib::FormatString("TXML file '%s' is not a binary or unknown format!", GetName()));
    if (got < Format::HeaderSize)
        Corrupted(StdLib::FormatString("the header needs %d bytes, %d present", Format::HeaderSize, got));
    if (!SameFour(header + 8, Format::Version))
        throw EFileIOException(StdLib::FormatString(
            "TXML file '%s' - loaded version '%c%c%c%c', but reader's version is '%c%c%c%c'!", GetName(),
            Printable(header[8]), Printable(header[9]), Printable(header[10]), Printable(header[11]),
            Format::Version[0], Format::Version[1], Format::Version[2], Format::Version[3]));
    if (header[Format::RootFlagOffset] == 0)
        return;
    if (SameFour(header + 4, Format::VariantPacked)) {
        if (StdLib::LoadLittleEndian32(header + Format::PackedSizeOffset) == 0)
            throw EFileIOException(
                StdLib::FormatString("TXML file '%s' - packed binary format is corrupted!", GetName()));
        throw EFileIOException(
            StdLib::FormatString("TXML file '%s' - packed binary binary format is unsupported now!", GetName()));
    }

    std::string error;
    if (!strings.Read(data, size, position, error))
        Corrupted(error);
    if (arena != nullptr) {
        arena->Release();
        arena = nullptr;
    }
    Arena();
    ForgetKept();
    const std::int32_t rootName = ReadNodeName("root node name");
    root = PooledNodes::Make(*arena, strings, rootName);
    try {
        LoadTree(*root, true);
    } catch (const EInvalidArgument& e) {
        // The node refuses an attribute or a value without a name in its own words, which do
        // not say where: the reader adds the file and the place.
        throw EInvalidArgument(
            StdLib::FormatString("TXML file '%s' - %s at offset %d: %s", GetName(), item.kind, item.at, e.what()));
    }
}

}  // namespace TXML
