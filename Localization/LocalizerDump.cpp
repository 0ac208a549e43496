// The compiled dump: the localizer's block behind an 8-byte header, written and read field by
// field as 32-bit little-endian numbers (or byte-reversed for a big-endian reader).
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "Localization/FileSystemInterface.h"
#include "Localization/LocalizerText.h"
#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogStream.h"

namespace Localization {
namespace {

class DumpWriter {
public:
    explicit DumpWriter(std::vector<std::uint8_t>& bytes) : out(bytes) {}

    void U32(std::uint32_t value, bool reversed) {
        for (int i = 0; i < 4; ++i) {
            const int shift = reversed ? 24 - i * 8 : i * 8;
            out.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void I32(std::int32_t value, bool reversed) { U32(static_cast<std::uint32_t>(value), reversed); }
    void Bytes(const void* data, size_t count) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + count);
    }

private:
    std::vector<std::uint8_t>& out;
};

std::uint32_t LoadU32(const std::uint8_t* in) {
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

// Reads up to `count` bytes; the number read.
int ReadAll(StdLib::IStreamIn& in, void* buffer, int count) {
    int done = 0;
    while (done < count) {
        const int got = in.ReadBuf(static_cast<std::uint8_t*>(buffer) + done, count - done);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

// Fields of one record, taken from bytes the stream reader made contiguous.
class RecordReader {
public:
    explicit RecordReader(const std::uint8_t* bytes) : in(bytes) {}

    std::uint32_t U32() {
        const std::uint32_t value = LoadU32(in);
        in += 4;
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

private:
    const std::uint8_t* in;
};

// The block is decoded as it streams through a small buffer: a block-sized read buffer, fresh on
// every load, cost more in first touches of its pages than the decode itself.
class DumpReader {
public:
    explicit DumpReader(StdLib::IStreamIn& stream) : stream(stream) {}

    // The next `count` bytes (at most a record) as one run; zeros once the stream has ended, which
    // `Short` then tells.
    RecordReader Record(size_t count) {
        if (static_cast<size_t>(end - at) < count) Refill();
        if (static_cast<size_t>(end - at) < count) {
            shortRead = true;
            return RecordReader(kZeros);
        }
        const std::uint8_t* record = at;
        at += count;
        return RecordReader(record);
    }
    void Bytes(void* data, size_t count) {
        const size_t buffered = std::min(count, static_cast<size_t>(end - at));
        std::memcpy(data, at, buffered);
        at += buffered;
        const int rest = static_cast<int>(count - buffered);
        if (rest > 0 && ReadAll(stream, static_cast<std::uint8_t*>(data) + buffered, rest) != rest) shortRead = true;
    }
    bool Short() const { return shortRead; }

    static constexpr size_t kLongestRecord = 4 + kSlotsPerBucket * 12;

private:
    void Refill() {
        const size_t left = static_cast<size_t>(end - at);
        std::memmove(buffer, at, left);
        at = buffer;
        end = buffer + left + ReadAll(stream, buffer + left, static_cast<int>(sizeof(buffer) - left));
    }

    static constexpr std::uint8_t kZeros[kLongestRecord] = {};
    StdLib::IStreamIn& stream;
    std::uint8_t buffer[64 * 1024];
    const std::uint8_t* at = buffer;
    const std::uint8_t* end = buffer;
    bool shortRead = false;
};

void WriteRef(DumpWriter& out, const PooledString& ref, bool reversed) {
    out.I32(ref.refId, reversed);
    out.U32(ref.pool, reversed);
}

PooledString ReadRef(RecordReader& in) {
    PooledString ref;
    ref.refId = in.I32();
    ref.pool = in.U32();
    return ref;
}

void Encode(const LocalizerData& data, bool reversed, std::vector<std::uint8_t>& bytes) {
    DumpWriter out(bytes);
    if (reversed)
        out.Bytes("pmdm", 4);
    else
        out.Bytes(LocalizerText::kDumpMagic, 4);
    out.U32(LocalizerText::kDumpVersion, reversed);
    out.I32(data.codePage, reversed);
    out.U32(data.entryCount, reversed);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kMaxEntries); ++i) {
        // Records past the count are written as they lie; the checker index is never reversed.
        const bool reverse = reversed && i < data.entryCount;
        const KeyInfo& entry = data.entries[i];
        WriteRef(out, entry.key, reverse);
        WriteRef(out, entry.value, reverse);
        WriteRef(out, entry.comment, reverse);
        WriteRef(out, entry.sheet, reverse);
        out.I32(entry.checkerIndex, false);
    }
    const StringPool& pool = data.pool;
    out.U32(pool.bucketCount, reversed);
    for (const PoolBucket& bucket : pool.buckets) {
        out.U32(bucket.used, reversed);
        for (const KeyRefString& slot : bucket.slots) {
            out.U32(slot.text, reversed);
            out.I32(slot.len, reversed);
            out.I32(slot.valueIdx, reversed);
        }
    }
    out.U32(pool.charsUsed, reversed);
    out.Bytes(pool.chars, sizeof(pool.chars));
    out.U32(data.sheetCount, reversed);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kMaxSheets); ++i)
        WriteRef(out, data.sheets[i], reversed && i < data.sheetCount);
}

void Decode(DumpReader& in, LocalizerData& data) {
    RecordReader head = in.Record(8);
    data.codePage = head.I32();
    data.entryCount = head.U32();
    for (KeyInfo& entry : data.entries) {
        RecordReader record = in.Record(36);
        entry.key = ReadRef(record);
        entry.value = ReadRef(record);
        entry.comment = ReadRef(record);
        entry.sheet = ReadRef(record);
        entry.checkerIndex = record.I32();
    }
    StringPool& pool = data.pool;
    pool.bucketCount = in.Record(4).U32();
    for (PoolBucket& bucket : pool.buckets) {
        RecordReader record = in.Record(DumpReader::kLongestRecord);
        bucket.used = record.U32();
        for (KeyRefString& slot : bucket.slots) {
            slot.text = record.U32();
            slot.len = record.I32();
            slot.valueIdx = record.I32();
        }
    }
    pool.charsUsed = in.Record(4).U32();
    in.Bytes(pool.chars, sizeof(pool.chars));
    data.sheetCount = in.Record(4).U32();
    for (PooledString& sheet : data.sheets) {
        RecordReader record = in.Record(8);
        sheet = ReadRef(record);
    }
}

// The slots used in each bucket, copied out of the buckets: the entries' references are checked
// against this small table, which stays in cache where the buckets themselves do not.
using UsedSlots = std::vector<std::uint8_t>;

// Whether the reference names a used slot.
bool ValidRef(const UsedSlots& used, const PooledString& ref) {
    if (ref.refId < 0) return false;
    const std::uint32_t bucket = static_cast<std::uint32_t>(ref.refId) % kBucketCount;
    const std::uint32_t slot = static_cast<std::uint32_t>(ref.refId) / kBucketCount;
    return slot < used[bucket];
}

// What is wrong with a block read from a file; empty when every count, offset and reference
// lies within the block.
std::string Check(const LocalizerData& data) {
    if (data.entryCount > static_cast<std::uint32_t>(kMaxEntries))
        return StdLib::FormatString("entry count %u exceeds %d", data.entryCount, kMaxEntries);
    const StringPool& pool = data.pool;
    if (pool.bucketCount != static_cast<std::uint32_t>(kBucketCount))
        return StdLib::FormatString("bucket count %u instead of %d", pool.bucketCount, kBucketCount);
    if (pool.charsUsed > static_cast<std::uint32_t>(kCharCapacity))
        return StdLib::FormatString("character count %u exceeds %d", pool.charsUsed, kCharCapacity);
    if (data.sheetCount > static_cast<std::uint32_t>(kMaxSheets))
        return StdLib::FormatString("sheet count %u exceeds %d", data.sheetCount, kMaxSheets);
    UsedSlots used(kBucketCount);
    for (int b = 0; b < kBucketCount; ++b) {
        const PoolBucket& bucket = pool.buckets[b];
        if (bucket.used > static_cast<std::uint32_t>(kSlotsPerBucket))
            return StdLib::FormatString("bucket %d holds %u slots", b, bucket.used);
        used[b] = static_cast<std::uint8_t>(bucket.used);
        for (std::uint32_t s = 0; s < bucket.used; ++s) {
            const KeyRefString& slot = bucket.slots[s];
            const std::uint64_t start = static_cast<std::uint64_t>(slot.text) - StringPool::kCharsOffset;
            if (slot.text < StringPool::kCharsOffset || slot.len < 0 ||
                start + static_cast<std::uint64_t>(slot.len) + 1 > pool.charsUsed)
                return StdLib::FormatString("string %u of bucket %d lies outside the characters", s, b);
            if (slot.valueIdx != KeyRefString::noValue &&
                (slot.valueIdx < 0 || static_cast<std::uint32_t>(slot.valueIdx) >= data.entryCount))
                return StdLib::FormatString("string %u of bucket %d names entry %d", s, b, slot.valueIdx);
        }
    }
    for (std::uint32_t i = 0; i < data.entryCount; ++i) {
        const KeyInfo& entry = data.entries[i];
        if (!ValidRef(used, entry.key) || !ValidRef(used, entry.value) ||
            (entry.comment.IsSet() && !ValidRef(used, entry.comment)) ||
            (entry.sheet.IsSet() && !ValidRef(used, entry.sheet)))
            return StdLib::FormatString("entry %u refers to a missing string", i);
    }
    for (std::uint32_t i = 0; i < data.sheetCount; ++i)
        if (!ValidRef(used, data.sheets[i])) return StdLib::FormatString("sheet %u refers to a missing string", i);
    return std::string();
}

[[noreturn]] void DumpTooShort(const std::string& fileName, int size) {
    StdLib::FatalError("Localization dump '%s' is too short: %d bytes instead of %d", fileName.c_str(), size,
                       LocalizerText::kDumpSize);
}

}  // namespace

void LocalizerText::SaveMemoryDump(const std::string& fileName, bool endianSwitch) {
    StringPool& pool = data->pool;
    for (std::uint32_t i = 0; i < data->entryCount; ++i) {
        const KeyRefString& key = pool.Ref(data->entries[i].key.refId);
        if (static_cast<std::uint32_t>(key.valueIdx) >= data->entryCount)
            StdLib::FatalError("Something wrong with keys: %s has too big value index %d",
                               std::string(pool.Text(key), static_cast<size_t>(key.len)).c_str(), key.valueIdx);
    }

    int counts[kSlotsPerBucket + 1] = {};
    for (const PoolBucket& bucket : pool.buckets) ++counts[bucket.used];
    int used = 0;
    std::ostream& log = StdLib::LogStream();
    log << "Distribution:" << '\n';
    for (int k = 1; k <= kSlotsPerBucket; ++k) {
        log << k << "=" << counts[k] << '\n';
        used += counts[k];
    }
    log << "0=" << (kBucketCount - used) << '\n';
    int slots = 0;
    for (int k = 1; k <= kSlotsPerBucket; ++k) slots += k * counts[k];
    const float average = data->entryCount ? static_cast<float>(slots) / static_cast<float>(data->entryCount) : 0.0f;
    log << "conds=" << slots << " average=" << average << '\n';
    log << "poolSize=" << pool.charsUsed << '\n';
    log << "dataSize=" << data->entryCount << '\n';

    std::memset(pool.chars + pool.charsUsed, 0, sizeof(pool.chars) - pool.charsUsed);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(kDumpSize));
    Encode(*data, endianSwitch, bytes);

    StdLib::FileStreamOut out;
    if (!out.Open(fileName.c_str())) StdLib::FatalError("Cannot open file '%s' for writing", fileName.c_str());
    // The commit fails on a short write too; the old dump is then untouched and no new file is left.
    out.Write(bytes.data(), static_cast<int>(bytes.size()));
    if (!out.Commit()) StdLib::FatalError("Cannot write file '%s': %s", fileName.c_str(), out.ErrorText().c_str());
}

void LocalizerText::LoadMemoryDump(const std::string& fileName) {
    std::unique_ptr<StdLib::IStreamIn> in = fileSystem->Open(fileName);
    if (!in) ReportFileError(StdLib::FormatString("Cannot create input stream '%s'", fileName.c_str()));
    const int size = in->GetSize() - in->GetPos();

    std::uint8_t header[4];
    if (ReadAll(*in, header, 4) != 4) DumpTooShort(fileName, size);
    if (std::memcmp(header, kDumpMagic, 4) != 0)
        StdLib::FatalError("Invalid memory data file '%s' - loaded signature '%c%c%c%c', but reader's signature is "
                           "'%c%c%c%c'!",
                           fileName.c_str(), header[0], header[1], header[2], header[3], kDumpMagic[0], kDumpMagic[1],
                           kDumpMagic[2], kDumpMagic[3]);
    if (ReadAll(*in, header, 4) != 4) DumpTooShort(fileName, size);
    const std::uint32_t version = LoadU32(header);
    if (version != kDumpVersion)
        StdLib::FatalError("Wrong file data version in '%s'!\r\nTry to rebuild file and start again", fileName.c_str());
    if (size < kDumpSize) DumpTooShort(fileName, size);

    std::unique_ptr<LocalizerData> loaded(new LocalizerData);
    DumpReader reader(*in);
    Decode(reader, *loaded);
    if (reader.Short()) DumpTooShort(fileName, size);
    const std::string problem = Check(*loaded);
    if (!problem.empty()) StdLib::FatalError("Localization dump '%s' is damaged: %s", fileName.c_str(), problem.c_str());
    data = std::move(loaded);

    StdLib::LogStream() << "Loaded and converted memory dump. size=" << data->entryCount
                        << " poolSize=" << data->pool.charsUsed << '\n';
}

}  // namespace Localization
