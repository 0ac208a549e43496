#pragma once
// Allocator of small ids 0 .. capacity-1 (player uids, path handles). Alloc takes the lowest free
// id; Use takes a given id again (a saved one).
#include <cstddef>
#include <vector>

class eUIDManager {
public:
    explicit eUIDManager(int capacity);

    // Sets `id` to the lowest free id and answers true; when every id is taken, `id` is the
    // capacity and the answer false.
    bool Alloc(int& id);
    // Frees an id; a free or out-of-range id changes nothing.
    void Free(int id);
    // Takes this id; false when it is taken already or out of range.
    bool Use(int id);
    bool InUse(int id) const;
    // Called by the owner every quant; nothing waits for it here.
    void Quant() {}

    int Capacity() const { return static_cast<int>(m_used.size()); }

private:
    std::vector<bool> m_used;
};
