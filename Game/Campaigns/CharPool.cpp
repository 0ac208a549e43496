/*
 * Stores texts back to back in a fixed character array, each followed by a NUL, and hands out
 * offset and length pairs instead of pointers. Find walks the texts from the start, Add appends at
 * the used length, and Intern joins the two so that equal texts share one reference. View turns a
 * reference back into characters. In an empty pool, adding "ab" and then "cde" gives {0, 2} and
 * {3, 3} and a used length of 7.
 */
#include "Game/Campaigns/CharPool.h"

#include <cstring>

#include "StdLibrary/Std/Assert.h"

namespace StdLib {

namespace {

// Pooled texts end at their NUL: a text holding one is pooled as far as its first, as a C string.
std::string_view PoolText(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

PoolRef CharPool::Find(std::string_view whole) const {
    const std::string_view text = PoolText(whole);
    if (text.empty() || m_used == 0)
        return PoolRef();
    int32_t pos = 0;
    while (pos < m_used) {
        const char* start = m_chars.data() + pos;
        // The bound keeps the scan within the used characters even when the last text has no NUL.
        const size_t length = ::strnlen(start, static_cast<size_t>(m_used - pos));
        if (length == text.size() && std::memcmp(start, text.data(), length) == 0)
            return PoolRef{pos, static_cast<int32_t>(length)};
        pos += static_cast<int32_t>(length) + 1;
    }
    return PoolRef();
}

PoolRef CharPool::Add(std::string_view whole) {
    const std::string_view text = PoolText(whole);
    if (text.empty())
        return PoolRef();
    // Sizes beyond int32 can only come from a broken caller; they overflow like any other text.
    const int64_t needed = static_cast<int64_t>(m_used) + static_cast<int64_t>(text.size()) + 1;
    // The NUL counts too, so an empty pool takes a text of at most 1023 characters.
    if (needed > kCapacity)
        FatalError("Overflow: needed=%d max=%d", needed > INT32_MAX ? INT32_MAX : static_cast<int>(needed),
                   static_cast<int>(kCapacity));
    const PoolRef ref{m_used, static_cast<int32_t>(text.size())};
    std::memcpy(m_chars.data() + m_used, text.data(), text.size());
    m_chars[static_cast<size_t>(m_used) + text.size()] = '\0';
    m_used = static_cast<int32_t>(needed);
    return ref;
}

PoolRef CharPool::Intern(std::string_view whole) {
    const std::string_view text = PoolText(whole);
    if (text.empty())
        return PoolRef();
    const PoolRef found = Find(text);
    return found.IsEmpty() ? Add(text) : found;
}

bool CharPool::IsIn(PoolRef ref) const {
    if (ref.len == 0)
        return true;
    if (ref.offset < 0 || ref.len < 0)
        return false;
    // The strict comparison leaves a place for the NUL: offset 1020 passes with length 3 and fails
    // with length 4. The used length plays no part here.
    return static_cast<int64_t>(ref.offset) + ref.len < kCapacity;
}

std::string_view CharPool::View(PoolRef ref) const {
    if (ref.len <= 0 || !IsIn(ref))
        return std::string_view();
    return std::string_view(m_chars.data() + ref.offset, static_cast<size_t>(ref.len));
}

void CharPool::Assign(const char* chars, int32_t used) {
    Assert(used >= 0 && used <= kCapacity);
    m_used = used < 0 ? 0 : (used > kCapacity ? kCapacity : used);
    if (m_used > 0)
        std::memcpy(m_chars.data(), chars, static_cast<size_t>(m_used));
    ClearUnused();
}

void CharPool::ClearUnused() {
    std::memset(m_chars.data() + m_used, 0, static_cast<size_t>(kCapacity - m_used));
}

}  // namespace StdLib
