#pragma once
// Writes a tree in the binary form: the header, one table of every string of the tree, then the
// root's node record (name, attributes, typed values, children, all by string index and raw
// little-endian numbers). The node data is collected in memory first so that the table, which
// is only complete at the end, can precede it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "StdLibrary/IO/IStreamOut.h"
#include "StdLibrary/Std/StringTable.h"
#include "txml/IWriter.h"

namespace TXML {

class BinaryWriter : public IWriter {
public:
    // Option bits.
    static constexpr int OptionPacked = 1;     // the packed variant: refused on writing
    static constexpr int OptionSwapBytes = 2;  // every 32-bit field byte-reversed; no reader takes it

    // The stream is not owned; the name must outlive the writer.
    BinaryWriter(StdLib::IStreamOut& stream, const char* documentName, int options);

    // Throws EFileIOException for the packed variant (after the header) and when the stream
    // takes fewer bytes than it is given, ESyntaxError for a value of an unknown kind (before
    // anything is written).
    void Write(const Node* root) override;

private:
    void AppendNodeHead(const Node& node);
    void AppendValue(const Node& node, int index);
    void AppendWord(std::uint32_t value);
    void AppendInt(int value) { AppendWord(static_cast<std::uint32_t>(value)); }
    void AppendFloat(float value);
    void AppendString(std::string_view text) { AppendInt(strings.Add(text)); }
    void WriteBytes(const std::vector<std::uint8_t>& bytes);

    int options;
    StdLib::IStreamOut& out;
    StdLib::StringTable strings;
    std::vector<std::uint8_t> nodeData;
};

}  // namespace TXML
