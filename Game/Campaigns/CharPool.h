#pragma once
// A fixed block of texts, each interned once and never removed, so that the record holding the
// pool has a fixed size and no heap data. A pool that cannot take a text ends the program: pools
// are filled from shipped campaign data whose size is part of the data model.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Campaigns/PoolRef.h"

namespace StdLib {

class CharPool {
public:
    static constexpr int32_t kCapacity = 1024;

    // Texts are pooled as C strings: a text holding a NUL is taken as far as its first NUL.
    // The first pooled text equal to `text` (case-sensitive), or the empty reference. Never adds.
    PoolRef Find(std::string_view text) const;
    // Appends a copy of `text` and a NUL; an empty text gives the empty reference and adds nothing.
    PoolRef Add(std::string_view text);
    // Find, and Add when the text is not pooled yet.
    PoolRef Intern(std::string_view text);

    // True for the empty reference, and for a reference that lies within the pool's storage
    // together with its terminating NUL.
    bool IsIn(PoolRef ref) const;
    int32_t GetPoolSize() const { return m_used; }

    // The text of a reference of this pool; empty for the empty reference and for one that is
    // not inside the pool.
    std::string_view View(PoolRef ref) const;
    std::string ToString(PoolRef ref) const { return std::string(View(ref)); }

    // The pool's characters, used or not.
    const char* Data() const { return m_chars.data(); }
    // Replaces the contents by the `used` characters (0 to the capacity) of a stored pool; the
    // rest of the storage becomes zero.
    void Assign(const char* chars, int32_t used);
    // Zeroes the storage beyond the used length.
    void ClearUnused();

private:
    int32_t m_used = 0;
    std::array<char, kCapacity> m_chars{};
};

}  // namespace StdLib
