#pragma once
// The node and value names the text reader has met in one document, each kept once in the
// document's arena: every node or value of that name refers to the same text. Looked up by the
// name's bytes in the input, which stay in place while the document is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
        const std::uint32_t hash = Hash(run);
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots[at];
            if (slot.name == nullptr)
                return Add(slot, run, hash, toName());
            if (slot.hash == hash && slot.length == run.size() && SameBytes(slot.run, run.data(), run.size()))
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

    static std::uint32_t Hash(std::string_view run) {
        std::uint32_t hash = 2166136261u;
        for (const char c : run)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }
    // Names are short: a plain loop beats a call into the C library.
    static bool SameBytes(const char* a, const char* b, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    const std::string* Add(Slot& slot, std::string_view run, std::uint32_t hash, std::string_view name);
    void Rehash();

    NodeArena* arena = nullptr;
    std::vector<Slot> slots;  // a power of two, at most half full
    size_t mask = 0;
    size_t used = 0;
};

}  // namespace TXML
