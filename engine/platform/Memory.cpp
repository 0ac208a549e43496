/*
 * Reads the machine's memory figures from /proc/meminfo and changes page protection with mprotect.
 * ProtectNoAccess closes a block and hands out the value that RestoreProtection later turns back
 * into mprotect flags. Both round the size the same way, so the same address and size cover the
 * same pages.
 */
#include "engine/platform/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace xPlatform {
namespace {
int ToProt(uint32_t protection) {
    switch (protection) {
        case PAGE_NOACCESS: return PROT_NONE;
        case 0x02: return PROT_READ;  // read-only
        // Any value but no-access and read-only, PAGE_READWRITE included, gives reading and
        // writing.
        default: return PROT_READ | PROT_WRITE;
    }
}
size_t Rounded(size_t size) {
    const size_t page = PageSize();
    // With 4096-byte pages, 1 gives 4096, 4096 stays 4096 and 4097 gives 8192.
    return (size + page - 1) / page * page;
}
}  // namespace

eMemoryStatus GetMemoryStatus() {
    eMemoryStatus status;
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    uint64_t kib = 0;
    std::string unit;
    while (meminfo >> key >> kib) {
        // Drops the rest of the line (the unit, if there is one), so the next read starts at a
        // key.
        std::getline(meminfo, unit);
        const uint64_t bytes = kib * 1024ull;
        if (key == "MemTotal:") status.totalPhys = bytes;
        else if (key == "MemAvailable:") status.availPhys = bytes;
        else if (key == "SwapTotal:") status.totalPageFile = bytes;
        else if (key == "SwapFree:") status.availPageFile = bytes;
    }
    // A 47-bit user address space, as on x86-64 Linux.
    status.totalVirtual = 1ull << 47;
    status.availVirtual = status.totalVirtual;
    // Without a total the load stays 0 and nothing is divided by zero. 8 GiB with 2 GiB available
    // gives 75.
    if (status.totalPhys > 0) {
        status.memoryLoad = static_cast<uint32_t>((status.totalPhys - status.availPhys) * 100 / status.totalPhys);
    }
    return status;
}

size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

bool ProtectNoAccess(void* address, size_t size, uint32_t& previous) {
    if (!address || size == 0) return false;
    if (mprotect(address, Rounded(size), PROT_NONE) != 0) return false;
    // The kernel does not report the protection it replaced; blocks guarded here are ordinary
    // read-write memory.
    previous = PAGE_READWRITE;
    return true;
}

bool RestoreProtection(void* address, size_t size, uint32_t previous) {
    if (!address || size == 0) return false;
    return mprotect(address, Rounded(size), ToProt(previous)) == 0;
}

}  // namespace xPlatform
