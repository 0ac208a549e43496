#pragma once
// Memory lines and reports in the debug log. Byte counts are 64-bit: 32-bit counts overflow on
// the machines of today.
#include <cstdint>

namespace StdLib {

struct MemoryUsage {
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
};

MemoryUsage GetMemoryUsage();

// Writes one line with the used and total physical memory and the change since the previous
// line (the first line measures against 0), then keeps `usage` as the previous reading.
// `function` is the qualified function name of the site; the line shows its last part.
void LogMemoryUsage(const MemoryUsage& usage, const char* file, int line, const char* function);
// Forgets the previous reading, as at start.
void ResetLastMemoryUsage();

// Flags of DumpMemoryStatus.
constexpr int MemoryDetailed = 1;  // ten lines instead of one
constexpr int MemoryInKB = 8;
constexpr int MemoryInMB = 16;     // wins over MemoryInKB

// Writes a memory report labelled `label` (null taken as empty).
void DumpMemoryStatus(const char* label, int flags);

}  // namespace StdLib
