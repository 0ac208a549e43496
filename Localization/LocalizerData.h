#pragma once
// The localizer's tables: one fixed-capacity block without pointers, laid out field for field
// as the compiled dump stores it (32-bit little-endian numbers, strings referred to by their
// byte offset in the string pool). The block's size does not depend on the number of keys.
#include <cstddef>
#include <cstdint>

namespace Localization {

constexpr int kMaxEntries = 17408;
constexpr int kBucketCount = 21760;
constexpr int kSlotsPerBucket = 9;
constexpr int kCharCapacity = 1425408;
constexpr int kMaxSheets = 128;

// A reference to a string of the pool: reference id = bucket + slot * kBucketCount, -1 for
// none. The pool field is the pool's own offset, always 0: there is one pool per block.
struct PooledString {
    std::int32_t refId = -1;
    std::uint32_t pool = 0;

    bool IsSet() const { return refId >= 0; }
};

// One key with its texts; the checker index is the key's record in the key checker, -1 when
// the checker was off.
struct KeyInfo {
    PooledString key;
    PooledString value;
    PooledString comment;
    PooledString sheet;
    std::int32_t checkerIndex = -1;
};

// A slot of the pool: where the string lies (its offset from the pool's first byte), its length
// without the terminator, and for a key the index of its entry.
struct KeyRefString {
    static constexpr std::int32_t noValue = -1;

    std::uint32_t text = 0;
    std::int32_t len = 0;
    std::int32_t valueIdx = noValue;
};

struct PoolBucket {
    std::uint32_t used = 0;
    KeyRefString slots[kSlotsPerBucket];
};

// Every distinct byte string once, hashed into buckets of at most nine slots.
class StringPool {
public:
    // The pool offset of the first character of the storage.
    static constexpr std::uint32_t kCharsOffset = 4 + kBucketCount * sizeof(PoolBucket) + 4;

    // Empty buckets, no characters used; the storage itself is left as it is.
    void Clear();
    // The bucket of the bytes: h = h * 31 + byte, the bytes read as signed 8-bit values.
    static std::uint32_t Hash(const char* bytes, int length);
    // The reference id of the bytes, or -1.
    std::int32_t Find(const char* bytes, int length) const;
    // The reference id of the bytes, added when absent. Running out of characters or of slots
    // in a bucket ends the program.
    std::int32_t FindOrAdd(const char* bytes, int length);
    // Whether `length` bytes and a terminator still fit.
    bool CanAddString(std::size_t length) const;

    KeyRefString& Ref(std::int32_t refId) { return buckets[refId % kBucketCount].slots[refId / kBucketCount]; }
    const KeyRefString& Ref(std::int32_t refId) const {
        return buckets[refId % kBucketCount].slots[refId / kBucketCount];
    }
    // The first byte of the slot's string.
    const char* Text(const KeyRefString& ref) const { return chars + (ref.text - kCharsOffset); }

    std::uint32_t bucketCount = kBucketCount;
    PoolBucket buckets[kBucketCount];
    std::uint32_t charsUsed = 0;
    // Left as they lie by a default-initialized pool (a dump's load fills all of them); a pool made
    // with value initialization (LocalizerData{} or make_unique) starts with every character 0.
    char chars[kCharCapacity];
};

struct LocalizerData {
    // The Windows code page of the texts; 0 when not set. The compile always records 65001: the
    // texts are UTF-8 (CompileLocalization.h).
    std::int32_t codePage = 0;
    std::uint32_t entryCount = 0;
    KeyInfo entries[kMaxEntries];
    StringPool pool;
    std::uint32_t sheetCount = 0;
    // The names of all sheets merged, in merge order.
    PooledString sheets[kMaxSheets];
};

// Empty entries, an empty pool with every character 0, no sheets, code page 0.
void ResetLocalizerData(LocalizerData& data);

// The dump is this block behind an 8-byte header, so its layout is fixed to the byte.
static_assert(sizeof(PooledString) == 8 && sizeof(KeyInfo) == 36 && sizeof(KeyRefString) == 12);
static_assert(sizeof(PoolBucket) == 112);
static_assert(StringPool::kCharsOffset == 2437128);
static_assert(offsetof(LocalizerData, entries) == 8);
static_assert(offsetof(LocalizerData, pool) == 626696);
static_assert(offsetof(LocalizerData, sheetCount) == 4489232);
static_assert(sizeof(LocalizerData) == 4490260);

}  // namespace Localization
