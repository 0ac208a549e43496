#include "txml/CommonNames.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace TXML {

namespace {

// Longer names are rare in code; a name up to this length fits a string's inner buffer or close.
constexpr size_t kLongestCommonName = 32;
// At most half the slots are used, so that a probe for a missing name ends soon.
constexpr size_t kCommonNameSlots = 2048;
constexpr size_t kMostCommonNames = kCommonNameSlots / 2;

struct NameSlots {
    // Written once, under the lock, and read without it: a name is complete before its pointer
    // is published.
    std::array<std::atomic<const std::string*>, kCommonNameSlots> slots{};
    std::mutex adding;
    size_t used = 0;
};

// Constant-initialised, so that even a tree built during static initialisation finds it ready.
constinit NameSlots commonNames;

// Every name of a tree built by hand passes here: the name is taken eight bytes at a time (the
// last word overlapping the one before), rather than byte by byte. The length is part of the
// hash, so the overlapping words of a short name tell names apart as well as all of its bytes.
std::uint64_t NameWord(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::uint32_t NameHash(std::string_view name) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = name.size() * kMix;
    auto add = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMix;
        hash ^= hash >> 32;
    };
    const size_t length = name.size();
    if (length >= 8) {
        for (size_t at = 0; at + 8 < length; at += 8)
            add(NameWord(name.data() + at));
        add(NameWord(name.data() + length - 8));
    } else if (length >= 4) {
        // The first and last four bytes, overlapping: no copy of a varying length.
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, name.data(), sizeof first);
        std::memcpy(&last, name.data() + length - 4, sizeof last);
        add(first | static_cast<std::uint64_t>(last) << 32);
    } else if (length > 0) {
        const auto byte = [&name](size_t at) { return static_cast<std::uint64_t>(static_cast<unsigned char>(name[at])); };
        add(byte(0) | byte(length / 2) << 8 | byte(length - 1) << 16);
    }
    return static_cast<std::uint32_t>(hash);
}

// Names are short: a plain loop beats a call into the C library.
bool SameName(const std::string& kept, std::string_view name) {
    if (kept.size() != name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (kept[i] != name[i])
            return false;
    }
    return true;
}

// Where `name` is kept, or the free slot where it belongs; null when neither is found.
[[gnu::always_inline]] inline std::atomic<const std::string*>* SlotOf(std::string_view name, std::uint32_t hash, const std::string*& kept) {
    constexpr size_t mask = kCommonNameSlots - 1;
    for (size_t probe = 0, at = hash & mask; probe < kCommonNameSlots; ++probe, at = (at + 1) & mask) {
        std::atomic<const std::string*>& slot = commonNames.slots[at];
        kept = slot.load(std::memory_order_acquire);
        if (kept == nullptr || SameName(*kept, name))
            return &slot;
    }
    return nullptr;
}

}  // namespace

const std::string* CommonNames::Find(std::string_view name) {
    if (name.size() > kLongestCommonName)
        return nullptr;
    const std::uint32_t hash = NameHash(name);
    const std::string* kept = nullptr;
    std::atomic<const std::string*>* slot = SlotOf(name, hash, kept);
    if (kept != nullptr)
        return kept;
    // Not kept yet: another thread may be adding it at this moment, so look again under the lock.
    const std::lock_guard<std::mutex> lock(commonNames.adding);
    slot = SlotOf(name, hash, kept);
    if (kept != nullptr)
        return kept;
    if (slot == nullptr || commonNames.used == kMostCommonNames)
        return nullptr;
    // Kept for the rest of the process: values anywhere may refer to it.
    const std::string* made = new std::string(name);
    slot->store(made, std::memory_order_release);
    ++commonNames.used;
    return made;
}

}  // namespace TXML
