/*
 * Fills and grows an open-addressing hash table. Reset has to run before the first lookup, Add
 * fills the empty slot where the probe stopped, and Rehash keeps empty slots available so that
 * each probe ends.
 */
#include "txml/NameTable.h"

#include "txml/NodeArena.h"

namespace TXML {

namespace {
constexpr size_t kFirstSlots = 64;
}  // namespace

void NameTable::Reset(NodeArena& to) {
    arena = &to;
    slots.assign(kFirstSlots, Slot{});
    mask = kFirstSlots - 1;
    used = 0;
}

const std::string* NameTable::Add(Slot& slot, std::string_view run, std::uint32_t hash, std::string_view name) {
    const std::string* kept = arena->KeepText(name);
    slot = Slot{run.data(), static_cast<std::uint32_t>(run.size()), hash, kept};
    // The 33rd name turns 64 slots into 128. `slot` dangles after that, so `kept` is what gets
    // returned.
    if (++used * 2 > slots.size())
        Rehash();
    return kept;
}

void NameTable::Rehash() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.name == nullptr)
            continue;
        size_t at = slot.hash & mask;
        while (slots[at].name != nullptr)
            at = (at + 1) & mask;
        slots[at] = slot;
    }
}

}  // namespace TXML
