#pragma once
// Makes a block of memory inaccessible, so that a stray access faults at once, and gives it back
// its previous protection. The block must start on a page boundary; whole pages are protected.
#include <cstddef>
#include <cstdint>

namespace StdLib {

class MemoryGuard {
public:
    MemoryGuard() = default;
    // Protects the block at once when address and size are both non-zero.
    MemoryGuard(void* address, size_t size);
    // Restores the block when it is still protected.
    ~MemoryGuard();
    MemoryGuard(const MemoryGuard&) = delete;
    MemoryGuard& operator=(const MemoryGuard&) = delete;

    // Protects the block kept (again); true when it is protected.
    bool Protect();
    // Keeps the new block and protects it; a different block protected before is restored first.
    // True when the new block is protected.
    bool Protect(void* address, size_t size);
    // Restores the previous protection; true when the block is no longer protected.
    bool Unprotect();

    bool IsProtected() const { return m_protected; }

private:
    bool TryProtect();

    void* m_address = nullptr;
    size_t m_size = 0;
    bool m_protected = false;
    uint32_t m_previousProtection = 0;
};

}  // namespace StdLib
