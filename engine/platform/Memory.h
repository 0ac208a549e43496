#pragma once
// Memory figures of the machine and page protection.
#include <cstddef>
#include <cstdint>

namespace xPlatform {

// Byte counts as 64-bit values: 32-bit counts overflow on any machine of today.
struct eMemoryStatus {
    uint32_t memoryLoad = 0;  // percent of physical memory in use
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
    uint64_t totalPageFile = 0;
    uint64_t availPageFile = 0;
    uint64_t totalVirtual = 0;
    uint64_t availVirtual = 0;
};

// Read from /proc/meminfo (swap plays the paging file; the address space the virtual memory).
eMemoryStatus GetMemoryStatus();

// Page protection of a block. The block must start on a page boundary; its size is rounded up
// to whole pages. `previous` receives the protection to give back.
constexpr uint32_t PAGE_NOACCESS = 0x01;
constexpr uint32_t PAGE_READWRITE = 0x04;
bool ProtectNoAccess(void* address, size_t size, uint32_t& previous);
bool RestoreProtection(void* address, size_t size, uint32_t previous);
size_t PageSize();

}  // namespace xPlatform
