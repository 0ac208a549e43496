#pragma once
// Reads a tree from the binary form (see BinaryFormat.h). It decodes from its own memory copy of
// the input and checks every count, length, offset and string index against the bytes present
// before using it: a truncated or damaged file is refused with a TXML exception naming the file,
// never read past its end.
#include <cstdint>
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/Std/StringTable.h"
#include "txml/IReader.h"
#include "txml/ValueKinds.h"

namespace TXML {

class Node;

class BinaryReader : public IReader {
public:
    // Copies the stream's remaining bytes at once; the name must outlive the reader.
    BinaryReader(StdLib::IStreamIn& stream, const char* documentName);

    // Header problems, the packed variant and damaged data throw EFileIOException; an unknown
    // value kind and an empty node name throw ESyntaxError; attributes and values with an empty
    // name are refused by the node (EInvalidArgument). The root is handed over as soon as it
    // exists, so after an error the caller owns the part of the tree built so far.
    void Load(Node*& root) override;

    // Reads the rest of a node record whose name the caller has read (and named the node with),
    // and everything below it.
    void LoadNode(Node& node);

private:
    std::uint32_t ReadWord(const char* what);
    int ReadCount(const char* what, int minimumBytesEach);
    const std::string& ReadTableString(const char* what, std::string& scratch);
    void ReadBytes(void* target, int count, const char* what);
    int ReadNodeBody(Node& node);
    void ReadValue(Node& node);
    [[noreturn]] void Corrupted(const std::string& detail) const;
    void Need(long long bytes, const char* what) const;

    StdLib::MemoryStreamIn input;
    StdLib::StringTable strings;
    ByteArray bytes;
    // Scratch texts reused for every name and attribute value of the load.
    std::string name;
    std::string text;

    const std::uint8_t* data = nullptr;  // the input's bytes while a node record is decoded
    int size = 0;
    int position = 0;
};

}  // namespace TXML
