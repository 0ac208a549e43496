#pragma once
// Reads a tree from the binary form (see BinaryFormat.h). It decodes from its own memory copy of
// the input and checks every count, length, offset and string index against the bytes present
// before using it: a truncated or damaged file is refused with a TXML exception naming the file,
// never read past its end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/Std/StringTable.h"
#include "txml/IReader.h"
#include "txml/NodeArena.h"
#include "txml/ValueKinds.h"

namespace TXML {

class Node;
class NodeArena;

class BinaryReader : public IReader {
public:
    // Takes the stream's remaining bytes at once (the stream is left at its end): a stream that
    // holds them in memory is read in place, any other is copied. The name must outlive the
    // reader.
    BinaryReader(StdLib::IStreamIn& stream, const char* documentName);
    ~BinaryReader() override;
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    // Header problems, the packed variant and damaged data throw EFileIOException; an unknown
    // value kind and an empty node name throw ESyntaxError; attributes and values with an empty
    // name are refused by the node (EInvalidArgument). Every message names the file. The root is
    // handed over as soon as it exists, so after an error the caller owns the part of the tree
    // built so far.
    void Load(Node*& root) override;

    // Reads the rest of a node record whose name the caller has read (and named the node with),
    // and everything below it.
    void LoadNode(Node& node);

private:
    // The nodes below `node` are cut from the arena; the lists of `node` itself only when it was.
    void LoadTree(Node& node, bool nodeIsPooled);
    NodeArena& Arena();
    std::uint32_t ReadWord(const char* what);
    int ReadCount(const char* what, int minimumBytesEach);
    // The table entry that the next index names: as a name, up to the first zero byte as the C
    // string ends there, or as characters in the table (texts, whose length is kept).
    std::string_view ReadTableNameView(const char* what);
    std::string_view ReadTableText(const char* what);
    std::int32_t ReadTableIndex(const char* what);
    // The index of a node's name; an empty name throws the node's ESyntaxError.
    std::int32_t ReadNodeName(const char* what);
    [[noreturn, gnu::noinline, gnu::cold]] void BadNodeName(const char* what, int at) const;
    // Forgets the table entries kept for the last document.
    void ForgetKept();
    void ReadBytes(void* target, int count, const char* what);
    int ReadNodeBody(Node& node, bool pooled);
    // A value of a node cut from the arena shares its name and data with the arena; one of a
    // node from elsewhere owns them.
    void ReadValue(Node& node, bool pooled);
    // Table entries kept in the arena, each made once: as a name (up to the first zero byte)
    // and as a text.
    const std::string* KeptName(std::int32_t index) {
        const std::string* kept = keptNames[static_cast<size_t>(index)];
        return kept != nullptr ? kept : KeepName(index);
    }
    KeptText KeptTextAt(std::int32_t index) {
        const KeptText& kept = keptTexts[static_cast<size_t>(index)];
        return kept.Kept() ? kept : KeepText(index);
    }
    [[gnu::noinline]] const std::string* KeepName(std::int32_t index);
    [[gnu::noinline]] KeptText KeepText(std::int32_t index);
    [[noreturn]] void Corrupted(const std::string& detail) const;
    [[noreturn, gnu::noinline, gnu::cold]] void BadCount(const char* what, int at, std::int32_t count,
                                                         int minimumBytesEach) const;
    [[noreturn, gnu::noinline, gnu::cold]] void BadTableIndex(const char* what, int at, std::int32_t index) const;
    void Need(long long bytes, const char* what) const;

    // The copy of an input that does not hold its bytes in memory.
    StdLib::MemoryStreamIn input;
    StdLib::StringTable strings;
    ByteArray bytes;
    // The entries kept in the arena, by index, empty until first used.
    std::vector<const std::string*> keptNames;
    std::vector<KeptText> keptTexts;
    // What the nodes read are built in; held by the reader until it is gone.
    NodeArena* arena = nullptr;

    // The bytes decoded: the input's own bytes when it holds them in memory (it must then
    // outlive the reader, as every caller's stream does), else those of the copy.
    const std::uint8_t* data = nullptr;
    int size = 0;
    int position = 0;
    // The attribute or value being read, and where it begins.
    struct Item {
        const char* kind = "";
        int at = 0;
    } item;
};

}  // namespace TXML
