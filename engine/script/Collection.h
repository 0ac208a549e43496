#pragma once
// Where compiled script atoms live. A collection owns the atoms compiled into it, in order, each
// with the text it was compiled from; its base serves the names. LoadAtom and LoadScript compile
// into the current collection, which eChangeCollection switches for a scope:
//
//     xScript::eCollection quests(questBase, true);
//     {
//         xScript::eChangeCollection use(quests);
//         xScript::eAtom* condition = xScript::LoadAtom("{expr {t_term 1}}");
//     }
//
// Without a switch the current collection is the engine's own (StaticBase(); it lasts until the
// process ends). A thread saved by an instance names its code by the atoms' places in the
// collection (Instance.h), so the code of saved threads must be compiled in the same order again
// before they are loaded. An atom compiled again in its owner's place (a quest restarted) can free
// the one it replaces (Free): the other atoms keep their places, and the next compile fills the
// freed places first, lowest first, so the collection does not grow and the places stay those a
// fresh compile in the same order gives.
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/String.h"
#include "engine/script/Atom.h"

namespace xIo::xSdl {
class eReader;
}

namespace xScript {

class eBase;

class eCollection {
public:
    // `owns` is kept: a collection always owns what is compiled into it.
    explicit eCollection(eBase& base, bool owns = true);
    ~eCollection();
    eCollection(const eCollection&) = delete;
    eCollection& operator=(const eCollection&) = delete;

    eBase& Base() const { return *m_base; }
    bool Owns() const { return m_owns; }

    // Compiles the braced calls of the text, in order, and keeps them; they are answered in order.
    // An error throws xIo::xSdl::EFormat naming `source`, the line and the column; nothing of the
    // text is kept then.
    std::vector<eAtom*> Compile(std::string_view text, const string& source = "script");

    // Places, the freed ones among them.
    int Count() const { return static_cast<int>(m_atoms.size()); }
    // The atoms held (the places not freed).
    int Held() const { return Count() - static_cast<int>(m_free.size()); }
    // The atom at the place; null for a freed place.
    eAtom* At(int index) const;
    // The atom's place, or -1 for an atom of another collection.
    int IndexOf(const eAtom* atom) const;
    // The text of the call the atom at that place was compiled from.
    const string& Text(int index) const;
    // Frees the atom and empties its place, which the next compile takes; false for an atom of
    // another collection. No stack may still run it.
    bool Free(const eAtom* atom);
    // Frees every atom (no stack may still run them).
    void Clear();

    // The collection LoadAtom compiles into now.
    static eCollection& Current();
    // The engine's own collection, on StaticBase().
    static eCollection& Default();

private:
    friend class eChangeCollection;
    struct eEntry {
        std::unique_ptr<eAtom> atom;
        string text;
    };
    eBase* m_base;
    bool m_owns;
    std::vector<eEntry> m_entries;
    std::vector<eAtom*> m_atoms;
    std::unordered_map<const eAtom*, int> m_places;  // saved threads name thousands of atoms
    std::set<int> m_free;                            // freed places, taken lowest first
};

// Makes a collection (and its base) current for the life of the object.
class eChangeCollection {
public:
    explicit eChangeCollection(eCollection& collection);
    ~eChangeCollection();
    eChangeCollection(const eChangeCollection&) = delete;
    eChangeCollection& operator=(const eChangeCollection&) = delete;

private:
    eCollection* m_previous;
};

// Compiles one braced call ("{expr {t_term 1}}") into the current collection. Null when the text
// does not compile (one error line, mode 3: "script(<line>,<column>): <what>") or holds anything
// but one call. `parent` is kept for the engine's signature; atoms have no parent.
eAtom* LoadAtom(std::string_view text, eAtom* parent = nullptr);

// Compiles a sequence of braced calls into the current collection: the code of a stack. Empty
// after the error line when the text does not compile.
std::vector<eAtom*> LoadScript(std::string_view text);

}  // namespace xScript
