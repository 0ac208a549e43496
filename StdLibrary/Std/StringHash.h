#pragma once
// The name hash the interface library looks component names up by. It walks the bytes with the
// reflected CRC-32 table but adds instead of XOR-ing and has no inversions, so it is not a CRC-32.
#include <cstddef>
#include <cstdint>
#include <string>

namespace StdLib {

uint32_t StringHash(const std::string& text);
// 0 for a null buffer or a count of 0.
uint32_t BufferHash(const void* bytes, size_t count);

}  // namespace StdLib
