#include "StdLibrary/Std/StringTable.h"

#include <cstring>
#include <limits>

#include "StdLibrary/Std/ByteOrder.h"
#include "StdLibrary/Std/FormatString.h"

namespace StdLib {

namespace {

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
    for (; indexedCount < entries.size(); ++indexedCount) {
        const Entry& entry = entries[indexedCount];
        lookup.try_emplace(std::string(pool.data() + entry.offset, entry.length), static_cast<int>(indexedCount));
    }
    auto found = lookup.find(text);
    if (found != lookup.end())
        return found->second;
    Entry entry;
    entry.offset = static_cast<std::uint32_t>(pool.size());
    entry.length = static_cast<std::uint32_t>(text.size());
    pool.insert(pool.end(), text.begin(), text.end());
    entries.push_back(entry);
    const int index = static_cast<int>(entries.size()) - 1;
    lookup.emplace(std::string(text), index);
    indexedCount = entries.size();
    return index;
}

bool StringTable::GetView(int index, std::string_view& out) const {
    if (index < 0 || index >= GetCount())
        return false;
    const Entry& entry = entries[static_cast<size_t>(index)];
    out = std::string_view(pool.data() + entry.offset, entry.length);
    return true;
}

bool StringTable::GetString(int index, std::string& out) const {
    std::string_view view;
    if (!GetView(index, view))
        return false;
    out.assign(view.data(), view.size());
    return true;
}

void StringTable::AppendTo(std::vector<std::uint8_t>& out, bool swap) const {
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
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    const int size = static_cast<int>(bytes.size());
    return out.Write(bytes.data(), size) == size;
}

bool StringTable::Read(IStreamIn& in, std::string& error) {
    Clear();
    const long long available = static_cast<long long>(in.GetSize()) - in.GetPos();
    std::uint8_t counts[8];
    if (available < 8 || in.ReadBuf(counts, 8) != 8) {
        error = FormatString("string table header needs 8 bytes, %lld left", available < 0 ? 0LL : available);
        return false;
    }
    const auto count = static_cast<std::int32_t>(LoadLittleEndian32(counts));
    const auto poolSize = static_cast<std::int32_t>(LoadLittleEndian32(counts + 4));
    if (count < 0 || poolSize < 0) {
        error = FormatString("string table has a negative count %d or pool size %d", count, poolSize);
        return false;
    }
    const long long needed = static_cast<long long>(count) * 8 + poolSize;
    if (needed > available - 8) {
        error = FormatString("string table of %d strings and %d characters needs %lld bytes, %lld left", count,
                             poolSize, needed, available - 8);
        return false;
    }

    std::vector<std::uint8_t> raw(static_cast<size_t>(count) * 8);
    if (count > 0 && in.ReadBuf(raw.data(), count * 8) != count * 8) {
        error = "string table entries could not be read";
        return false;
    }
    entries.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Entry& entry = entries[static_cast<size_t>(i)];
        entry.offset = LoadLittleEndian32(raw.data() + i * 8);
        entry.length = LoadLittleEndian32(raw.data() + i * 8 + 4);
        if (static_cast<std::uint64_t>(entry.offset) + entry.length > static_cast<std::uint64_t>(poolSize)) {
            error = FormatString("string %d (offset %u, length %u) lies outside the pool of %d characters", i,
                                 entry.offset, entry.length, poolSize);
            entries.clear();
            return false;
        }
    }
    pool.resize(static_cast<size_t>(poolSize));
    if (poolSize > 0 && in.ReadBuf(pool.data(), poolSize) != poolSize) {
        error = "string pool could not be read";
        Clear();
        return false;
    }
    return true;
}

}  // namespace StdLib
