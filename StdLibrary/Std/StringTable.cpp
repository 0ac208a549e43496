/*
 * Keeps strings as offset and length entries into one shared character pool, and stores them as a
 * count, a pool size, the entries and the characters. Add returns the existing index for a text
 * already held; the map it searches is filled on demand, so a table that is only read never builds
 * it. Write serialises through AppendTo, and both Read forms leave validation and loading to
 * Parse.
 */
#include "StdLibrary/Std/StringTable.h"

#include <cstring>
#include <limits>

#include "StdLibrary/Std/ByteOrder.h"
#include "StdLibrary/Std/FormatString.h"

namespace StdLib {

namespace {

// Grows the vector first, since the store writes into existing bytes. With `swap` the word comes
// out in big-endian order, so 1 is stored as 00 00 00 01.
void AppendWord(std::vector<std::uint8_t>& out, std::uint32_t value, bool swap) {
    const size_t at = out.size();
    out.resize(at + 4);
    StoreLittleEndian32(out.data() + at, swap ? SwapByteOrder32(value) : value);
}

}  // namespace

void StringTable::Clear() {
    entries.clear();
    pool.clear();
    lookup.clear();
    indexedCount = 0;
}

int StringTable::Add(std::string_view text) {
    // Indexes the entries that Parse loaded without touching the map. try_emplace keeps the first
    // index of a duplicate: after loading "a", "b", "a", adding "a" returns 0.
    for (; indexedCount < entries.size(); ++indexedCount) {
        const Entry& entry = entries[indexedCount];
        lookup.try_emplace(std::string(pool.data() + entry.offset, entry.length), static_cast<int>(indexedCount));
    }
    auto found = lookup.find(text);
    if (found != lookup.end())
        return found->second;
    Entry entry;
    // Must be taken before the insert below, while the pool's size is still where the new text
    // will start. After "ab", the text "cde" gets offset 2 and length 3.
    entry.offset = static_cast<std::uint32_t>(pool.size());
    entry.length = static_cast<std::uint32_t>(text.size());
    pool.insert(pool.end(), text.begin(), text.end());
    entries.push_back(entry);
    const int index = static_cast<int>(entries.size()) - 1;
    lookup.emplace(std::string(text), index);
    // The new entry is already in the map, so the catch-up loop can skip it next time.
    indexedCount = entries.size();
    return index;
}

void StringTable::AppendTo(std::vector<std::uint8_t>& out, bool swap) const {
    // Header, entries and characters: two strings with 5 characters together add 8 + 16 + 5 = 29
    // bytes.
    out.reserve(out.size() + 8 + entries.size() * 8 + pool.size());
    AppendWord(out, static_cast<std::uint32_t>(entries.size()), swap);
    AppendWord(out, static_cast<std::uint32_t>(pool.size()), swap);
    for (const Entry& entry : entries) {
        AppendWord(out, entry.offset, swap);
        AppendWord(out, entry.length, swap);
    }
    out.insert(out.end(), pool.begin(), pool.end());
}

bool StringTable::Write(IStreamOut& out, bool swap) const {
    std::vector<std::uint8_t> bytes;
    AppendTo(bytes, swap);
    // The stream counts in int, so a larger table is refused before anything is written.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    const int size = static_cast<int>(bytes.size());
    return out.Write(bytes.data(), size) == size;
}

// Returns the bytes taken, header included, or -1 with `error` set. The previous contents are
// dropped in either case. Words are read as little-endian, the order AppendTo writes without
// `swap`.
long long StringTable::Parse(const std::uint8_t* bytes, long long available, std::string& error) {
    Clear();
    if (available < 8) {
        error = FormatString("string table header needs 8 bytes, %lld left", available < 0 ? 0LL : available);
        return -1;
    }
    const auto count = static_cast<std::int32_t>(LoadLittleEndian32(bytes));
    const auto poolSize = static_cast<std::int32_t>(LoadLittleEndian32(bytes + 4));
    if (count < 0 || poolSize < 0) {
        error = FormatString("string table has a negative count %d or pool size %d", count, poolSize);
        return -1;
    }
    // Worked out in 64 bits, because a large count times 8 does not fit an int. The check comes
    // before the resize, so a count the data cannot back allocates nothing.
    const long long needed = static_cast<long long>(count) * 8 + poolSize;
    if (needed > available - 8) {
        error = FormatString("string table of %d strings and %d characters needs %lld bytes, %lld left", count,
                             poolSize, needed, available - 8);
        return -1;
    }

    const std::uint8_t* raw = bytes + 8;
    entries.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        entry.offset = LoadLittleEndian32(raw + i * 8);
        entry.length = LoadLittleEndian32(raw + i * 8 + 4);
        // A 32-bit sum could wrap: offset 4294967295 with length 2 would give 1 and pass. An entry
        // may end exactly at the pool's end.
        if (static_cast<std::uint64_t>(entry.offset) + entry.length > static_cast<std::uint64_t>(poolSize)) {
            error = FormatString("string %zu (offset %u, length %u) lies outside the pool of %d characters", i,
                                 entry.offset, entry.length, poolSize);
            // The pool has not been filled yet, so this leaves the whole table empty.
            entries.clear();
            return -1;
        }
    }
    const std::uint8_t* characters = raw + static_cast<size_t>(count) * 8;
    pool.assign(characters, characters + poolSize);
    return 8 + needed;
}

bool StringTable::Read(const std::uint8_t* bytes, int size, int& position, std::string& error) {
    // With a position of 0 or more, fewer than 8 bytes then remain and Parse fails before it
    // touches the null pointer.
    if (bytes == nullptr)
        size = 0;
    const long long available = static_cast<long long>(size) - position;
    const long long taken = Parse(bytes != nullptr ? bytes + position : nullptr, available, error);
    if (taken < 0)
        return false;
    // Reached only on success; after a failure the position is unchanged.
    position += static_cast<int>(taken);
    return true;
}

bool StringTable::Read(IStreamIn& in, std::string& error) {
    const int position = in.GetPos();
    const long long available = static_cast<long long>(in.GetSize()) - position;
    if (const std::uint8_t* bytes = in.GetDataPtr()) {
        const long long taken = Parse(bytes, available, error);
        if (taken < 0)
            return false;
        // Parse works on the pointer and does not move the stream, so the stream is moved past the
        // table here.
        in.Seek(position + static_cast<int>(taken), IBaseStream::SeekBegin);
        return true;
    }

    // A stream that does not hold its bytes: the counts first, to know how much to read.
    std::vector<std::uint8_t> block(8);
    if (available < 8 || in.ReadBuf(block.data(), 8) != 8) {
        Clear();
        error = FormatString("string table header needs 8 bytes, %lld left", available < 0 ? 0LL : available);
        return false;
    }
    const auto count = static_cast<std::int32_t>(LoadLittleEndian32(block.data()));
    const auto poolSize = static_cast<std::int32_t>(LoadLittleEndian32(block.data() + 4));
    long long needed = count >= 0 && poolSize >= 0 ? static_cast<long long>(count) * 8 + poolSize : 0;
    if (needed > available - 8)
        needed = 0;  // Parse refuses it from the counts alone
    block.resize(static_cast<size_t>(8 + needed));
    if (needed > 0 && in.ReadBuf(block.data() + 8, static_cast<int>(needed)) != needed) {
        Clear();
        error = "string table could not be read";
        return false;
    }
    // When nothing follows the header in `block`, Parse gets the stream's real remainder. For
    // refused counts it then reports the true number of bytes left and stops before reading past
    // the 8 bytes held; an empty table needs no more than those.
    return Parse(block.data(), needed > 0 ? 8 + needed : available, error) >= 0;
}

}  // namespace StdLib
