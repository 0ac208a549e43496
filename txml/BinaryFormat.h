#pragma once
// The fixed parts of the binary document form shared by its writer and reader.
//
// Header (32 bytes): "txml", " bin" (or " pak" for the packed variant, which nothing supports
// yet), the version "v2.0", at 12 one byte that is 1 when a root node follows, at 13 a 32-bit
// integer (the node data size of the packed variant, else 0), then zeros up to 32. The string
// table and the root's node record follow.
#include <cstdint>

namespace TXML::BinaryFormat {

constexpr int HeaderSize = 32;
constexpr int RootFlagOffset = 12;
constexpr int PackedSizeOffset = 13;

constexpr char Signature[4] = {'t', 'x', 'm', 'l'};
constexpr char VariantPlain[4] = {' ', 'b', 'i', 'n'};
constexpr char VariantPacked[4] = {' ', 'p', 'a', 'k'};
constexpr char Version[4] = {'v', '2', '.', '0'};

// The offsets of the header's four 32-bit fields, each reversed in the byte-swapped variant.
constexpr int SwappedFieldOffsets[4] = {0, 4, 8, PackedSizeOffset};

}  // namespace TXML::BinaryFormat
