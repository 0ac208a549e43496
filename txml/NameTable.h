#pragma once
// The node and value names the text reader has met in one document, each kept once in the
// document's arena: every node or value of that name refers to the same text. Looked up by the
// name's bytes in the input, which stay in place while the document is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "txml/NameHash.h"

namespace TXML {

class NodeArena;

class NameTable {
public:
    // Forgets every name; names from now on are kept in `arena`.
    void Reset(NodeArena& arena);

    // The kept name of the input bytes `run`; `toName` turns the bytes into the name, the first
    // time they are met.
    template <class ToName>
    const std::string* Find(std::string_view run, ToName&& toName) {
        const std::uint32_t hash = NameHash(run);
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots[at];
            if (slot.name == nullptr)
                return Add(slot, run, hash, toName());
            if (slot.hash == hash && SameName({slot.run, slot.length}, run))
                return slot.name;
        }
    }

private:
    struct Slot {
        const char* run = nullptr;
        std::uint32_t length = 0;
        std::uint32_t hash = 0;
        const std::string* name = nullptr;
    };

    const std::string* Add(Slot& slot, std::string_view run, std::uint32_t hash, std::string_view name);
    void Rehash();

    NodeArena* arena = nullptr;
    std::vector<Slot> slots;  // a power of two, at most half full
    size_t mask = 0;
    size_t used = 0;
};

}  // namespace TXML
