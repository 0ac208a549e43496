#pragma once
// The table of strings that the binary XML form stores once and refers to by index. String 0 of
// a written table is the empty string; equal strings share one entry.
//
// Stored layout (32-bit fields little-endian, or each reversed when the writer asks for the
// byte-swapped form): count, pool size, count entries of (offset into the pool, length), then
// the pool's characters without terminators.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/IO/IStreamOut.h"

namespace StdLib {

class StringTable {
public:
    struct Entry {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    StringTable() = default;

    // No entries, empty pool.
    void Clear();
    // The index of an equal string already in the table, else the index of the newly appended one.
    int Add(std::string_view text);
    // False for an index outside the table; otherwise the entry's characters are copied out.
    // Inline: the binary reader looks up every name and text through it.
    bool GetString(int index, std::string& out) const {
        std::string_view view;
        if (!GetView(index, view))
            return false;
        out.assign(view.data(), view.size());
        return true;
    }
    // The entry's characters in the pool (valid until the table changes); false out of range.
    bool GetView(int index, std::string_view& out) const {
        if (index < 0 || index >= GetCount())
            return false;
        const Entry& entry = entries[static_cast<size_t>(index)];
        out = std::string_view(pool.data() + entry.offset, entry.length);
        return true;
    }

    int GetCount() const { return static_cast<int>(entries.size()); }
    int GetPoolSize() const { return static_cast<int>(pool.size()); }

    // Writes the stored layout; each 32-bit field is byte-reversed when `swap` is set.
    // False when the stream took fewer bytes than it was given.
    bool Write(IStreamOut& out, bool swap) const;
    // The stored layout as bytes appended to `out`.
    void AppendTo(std::vector<std::uint8_t>& out, bool swap) const;

    // Reads the little-endian layout from the stream's current position. Every count, offset and
    // length is checked against the bytes the stream still holds; on failure the table is left
    // empty, `error` says what is wrong and the result is false.
    bool Read(IStreamIn& in, std::string& error);
    // The same from a block of `size` bytes in memory, starting at `position`, which moves past
    // the table on success.
    bool Read(const std::uint8_t* bytes, int size, int& position, std::string& error);

private:
    // Decodes a table that starts at `bytes`, of which `available` are present; the result is the
    // number of bytes the table took, or -1 with `error` set.
    long long Parse(const std::uint8_t* bytes, long long available, std::string& error);

    std::vector<Entry> entries;
    std::vector<char> pool;
    // Finds equal strings on writing without walking the whole table for every string; the
    // result is the same as a search from the first entry because equal strings are stored once.
    // Filled by Add only, and completed from the entries when a read table is added to.
    struct ViewHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, int, ViewHash, std::equal_to<>> lookup;
    size_t indexedCount = 0;  // the entries already in `lookup`
};

}  // namespace StdLib
