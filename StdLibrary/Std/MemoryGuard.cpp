#include "StdLibrary/Std/MemoryGuard.h"

#include "engine/platform/Memory.h"

namespace StdLib {

MemoryGuard::MemoryGuard(void* address, size_t size) : m_address(address), m_size(size) { TryProtect(); }

MemoryGuard::~MemoryGuard() {
    if (m_protected) xPlatform::RestoreProtection(m_address, m_size, m_previousProtection);
}

bool MemoryGuard::TryProtect() {
    if (m_address && m_size) m_protected = xPlatform::ProtectNoAccess(m_address, m_size, m_previousProtection);
    return m_protected;
}

bool MemoryGuard::Protect() {
    if (m_protected) return true;
    return TryProtect();
}

bool MemoryGuard::Protect(void* address, size_t size) {
    if (m_protected && address == m_address && size == m_size) return true;
    // Another block while one is protected: give the old one back first, or it would stay
    // inaccessible for good once the guard forgot it.
    if (m_protected && !Unprotect()) return false;
    m_address = address;
    m_size = size;
    return TryProtect();
}

bool MemoryGuard::Unprotect() {
    if (m_protected) m_protected = !xPlatform::RestoreProtection(m_address, m_size, m_previousProtection);
    return !m_protected;
}

}  // namespace StdLib
