/*
 * Interns byte strings: the characters go one after another into a single array, and a fixed hash
 * table of buckets holds references to them. A string's id packs its bucket and slot, so Find and
 * FindOrAdd give equal bytes the same id. Strings are not removed one by one, so ids hold until
 * Clear.
 */
#include <cstring>
#include <string>

#include "Localization/LocalizerData.h"
#include "StdLibrary/Std/Assert.h"

namespace Localization {

void StringPool::Clear() {
    bucketCount = kBucketCount;
    for (PoolBucket& bucket : buckets) bucket = PoolBucket{};
    charsUsed = 0;
}

// Bytes are sign-extended, so 0xFF adds -1 modulo 2^32. "ab" gives 97 * 31 + 98 = 3105 before the
// remainder.
std::uint32_t StringPool::Hash(const char* bytes, int length) {
    std::uint32_t h = 0;
    for (int i = 0; i < length; ++i)
        h = h * 31u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(bytes[i])));
    return h % static_cast<std::uint32_t>(kBucketCount);
}

std::int32_t StringPool::Find(const char* bytes, int length) const {
    const std::uint32_t index = Hash(bytes, length);
    const PoolBucket& bucket = buckets[index];
    for (std::uint32_t slot = 0; slot < bucket.used; ++slot) {
        const KeyRefString& ref = bucket.slots[slot];
        if (ref.len == length && std::memcmp(Text(ref), bytes, static_cast<size_t>(length)) == 0)
            return static_cast<std::int32_t>(index + slot * kBucketCount);
    }
    return -1;
}

// Counts the characters and their terminator only; a full bucket can still stop FindOrAdd.
bool StringPool::CanAddString(std::size_t length) const { return charsUsed + length + 1 <= kCharCapacity; }

std::int32_t StringPool::FindOrAdd(const char* bytes, int length) {
    const std::int32_t found = Find(bytes, length);
    if (found >= 0) return found;

    const std::uint32_t needed = charsUsed + static_cast<std::uint32_t>(length) + 1;
    // The message keeps the capacity the original storage reported.
    if (needed > kCharCapacity) StdLib::FatalError("StackArray<%d>: overflow %d", 2097152, static_cast<int>(needed));
    const std::uint32_t offset = charsUsed;
    std::memcpy(chars + offset, bytes, static_cast<size_t>(length));
    chars[offset + static_cast<std::uint32_t>(length)] = '\0';
    charsUsed = needed;

    const std::uint32_t index = Hash(bytes, length);
    PoolBucket& bucket = buckets[index];
    if (bucket.used >= kSlotsPerBucket) {
        std::string message = "StringPool(20480, 9) references overflow:\r\n";
        for (const KeyRefString& ref : bucket.slots) message.append(Text(ref), static_cast<size_t>(ref.len)) += "\r\n";
        message.append(bytes, static_cast<size_t>(length));
        StdLib::FatalError("%s", message.c_str());
    }
    KeyRefString& slot = bucket.slots[bucket.used];
    // An offset rather than a pointer; Text turns it back into an address.
    slot.text = kCharsOffset + offset;
    slot.len = length;
    slot.valueIdx = KeyRefString::noValue;
    ++bucket.used;
    // Slot 2 of bucket 5 gets 5 + 2 * kBucketCount. The count was raised just above, hence the
    // minus 1.
    return static_cast<std::int32_t>(index + (bucket.used - 1) * kBucketCount);
}

}  // namespace Localization
