// The compiled dump: the localizer's block behind an 8-byte header, written and read field by
// field as 32-bit little-endian numbers (or byte-reversed for a big-endian reader).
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

constexpr size_t kBlockSize = sizeof(LocalizerData);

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

class DumpReader {
public:
    explicit DumpReader(const std::uint8_t* bytes) : in(bytes) {}

    std::uint32_t U32() {
        const std::uint32_t value = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
                                    static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
        in += 4;
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    void Bytes(void* data, size_t count) {
        std::memcpy(data, in, count);
        in += count;
    }

private:
    const std::uint8_t* in;
};

void WriteRef(DumpWriter& out, const PooledString& ref, bool reversed) {
    out.I32(ref.refId, reversed);
    out.U32(ref.pool, reversed);
}

PooledString ReadRef(DumpReader& in) {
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

void Decode(const std::uint8_t* block, LocalizerData& data) {
    DumpReader in(block);
    data.codePage = in.I32();
    data.entryCount = in.U32();
    for (KeyInfo& entry : data.entries) {
        entry.key = ReadRef(in);
        entry.value = ReadRef(in);
        entry.comment = ReadRef(in);
        entry.sheet = ReadRef(in);
        entry.checkerIndex = in.I32();
    }
    StringPool& pool = data.pool;
    pool.bucketCount = in.U32();
    for (PoolBucket& bucket : pool.buckets) {
        bucket.used = in.U32();
        for (KeyRefString& slot : bucket.slots) {
            slot.text = in.U32();
            slot.len = in.I32();
            slot.valueIdx = in.I32();
        }
    }
    pool.charsUsed = in.U32();
    in.Bytes(pool.chars, sizeof(pool.chars));
    data.sheetCount = in.U32();
    for (PooledString& sheet : data.sheets) sheet = ReadRef(in);
}

// Whether the reference names a used slot.
bool ValidRef(const StringPool& pool, const PooledString& ref) {
    if (ref.refId < 0) return false;
    const std::uint32_t bucket = static_cast<std::uint32_t>(ref.refId) % kBucketCount;
    const std::uint32_t slot = static_cast<std::uint32_t>(ref.refId) / kBucketCount;
    return slot < pool.buckets[bucket].used;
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
    for (int b = 0; b < kBucketCount; ++b) {
        const PoolBucket& bucket = pool.buckets[b];
        if (bucket.used > static_cast<std::uint32_t>(kSlotsPerBucket))
            return StdLib::FormatString("bucket %d holds %u slots", b, bucket.used);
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
        if (!ValidRef(pool, entry.key) || !ValidRef(pool, entry.value) ||
            (entry.comment.IsSet() && !ValidRef(pool, entry.comment)) ||
            (entry.sheet.IsSet() && !ValidRef(pool, entry.sheet)))
            return StdLib::FormatString("entry %u refers to a missing string", i);
    }
    for (std::uint32_t i = 0; i < data.sheetCount; ++i)
        if (!ValidRef(pool, data.sheets[i])) return StdLib::FormatString("sheet %u refers to a missing string", i);
    return std::string();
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
    const std::uint32_t version = DumpReader(header).U32();
    if (version != kDumpVersion)
        StdLib::FatalError("Wrong file data version in '%s'!\r\nTry to rebuild file and start again", fileName.c_str());
    if (size < kDumpSize) DumpTooShort(fileName, size);

    // Neither the read buffer nor the block decoded into is filled first: every byte of both is
    // written by the read and the decode (a short read is refused), and filling them made most of
    // the load's time.
    const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(kBlockSize);
    if (ReadAll(*in, block.get(), static_cast<int>(kBlockSize)) != static_cast<int>(kBlockSize))
        DumpTooShort(fileName, size);
    std::unique_ptr<LocalizerData> loaded(new LocalizerData);
    Decode(block.get(), *loaded);
    const std::string problem = Check(*loaded);
    if (!problem.empty()) StdLib::FatalError("Localization dump '%s' is damaged: %s", fileName.c_str(), problem.c_str());
    data = std::move(loaded);

    StdLib::LogStream() << "Loaded and converted memory dump. size=" << data->entryCount
                        << " poolSize=" << data->pool.charsUsed << '\n';
}

}  // namespace Localization
