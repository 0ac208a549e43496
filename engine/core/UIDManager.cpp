/*
 * Keeps one flag per id in a vector whose size is the capacity, fixed at construction; a negative
 * capacity counts as 0.
 */
#include "engine/core/UIDManager.h"

eUIDManager::eUIDManager(int capacity) : m_used(static_cast<size_t>(capacity > 0 ? capacity : 0), false) {}

bool eUIDManager::Alloc(int& id) {
    id = Capacity();
    // Scanning from 0 reuses freed ids first: with 0 and 2 taken, the next is 1.
    for (int i = 0; i < Capacity(); ++i) {
        if (!m_used[static_cast<size_t>(i)]) {
            m_used[static_cast<size_t>(i)] = true;
            id = i;
            return true;
        }
    }
    return false;
}

void eUIDManager::Free(int id) {
    if (id >= 0 && id < Capacity()) m_used[static_cast<size_t>(id)] = false;
}

bool eUIDManager::Use(int id) {
    if (id < 0 || id >= Capacity() || m_used[static_cast<size_t>(id)]) return false;
    m_used[static_cast<size_t>(id)] = true;
    return true;
}

bool eUIDManager::InUse(int id) const { return id >= 0 && id < Capacity() && m_used[static_cast<size_t>(id)]; }
