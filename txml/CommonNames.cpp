#include "txml/CommonNames.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "txml/NameHash.h"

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

const std::string* CommonNames::KeepOrCopy(std::string_view name, bool& owned) {
    const std::string* common = Find(name);
    owned = common == nullptr;
    return owned ? new std::string(name) : common;
}

}  // namespace TXML
