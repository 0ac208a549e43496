/*
 * Maps atom names to factories and creates atoms from them. Entries sit in a vector in
 * registration order, with a lower-case index beside it. A lookup walks from a base up through its
 * parents and then through a process-wide list of bases, stopping at the first match. Timers are
 * found along the same parent chain, but without that list.
 */
#include "engine/script/Base.h"

#include <stdexcept>

#include "engine/script/Atom.h"

namespace xScript {
namespace {
string Key(std::string_view name) {
    string key(name);
    // Only A to Z are folded; other bytes are compared as they are, whatever the locale.
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::vector<eBase*>& Order() {
    // The two engine bases come first, in this order, however the process first touches them.
    static std::vector<eBase*>* order = new std::vector<eBase*>{&StaticBase(), &xConsole::StaticBase()};
    return *order;
}
}  // namespace

eBase::eBase(eBase* parent, eTimerFactory timers) : m_parent(parent), m_timers(timers) {}

std::unique_ptr<eTimer> eBase::CreateTimer() const {
    for (const eBase* base = this; base; base = base->m_parent) {
        if (base->m_timers) {
            // A factory that answers null does not end the search; the parent is asked next.
            if (std::unique_ptr<eTimer> timer = base->m_timers()) return timer;
        }
    }
    return MakeGameTimer();
}

eBase::~eBase() = default;

void eBase::AtomRegister(std::string_view name, eFactory factory) {
    if (name.empty() || !factory) throw std::logic_error("script atom registered without a name or a factory");
    const string key = Key(name);
    auto found = m_index.find(key);
    if (found != m_index.end()) {
        // The key ignores case, so the same factory under another spelling also returns here, and
        // the first spelling stays.
        if (m_entries[found->second].factory == factory) return;
        throw std::logic_error("script atom \"" + string(name) + "\" is already registered as \"" +
                               m_entries[found->second].name + "\"");
    }
    // The size before the append is the new entry's position: with 2 entries held, the third is
    // indexed as 2.
    m_index.emplace(key, m_entries.size());
    m_entries.push_back({string(name), factory});
}

const eBase::eEntry* eBase::FindOwn(std::string_view name) const {
    auto found = m_index.find(Key(name));
    // The pointer leads into the vector, so a later registration or Reset on this base can
    // invalidate it.
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

const eBase::eEntry* eBase::Find(std::string_view name) const {
    for (const eBase* base = this; base; base = base->m_parent) {
        if (const eEntry* entry = base->FindOwn(name)) return entry;
    }
    for (const eBase* base : Order()) {
        if (const eEntry* entry = base->FindOwn(name)) return entry;
    }
    return nullptr;
}

std::unique_ptr<eAtom> eBase::Create(std::string_view name) const {
    const eEntry* entry = Find(name);
    if (!entry) return nullptr;
    std::unique_ptr<eAtom> atom(entry->factory());
    // The registered spelling is used, not the one looked up: "zqsetgamespeed" yields an atom
    // named "zqSetGameSpeed".
    if (atom) atom->m_name = entry->name;
    return atom;
}

void eBase::Reset() {
    m_entries.clear();
    m_index.clear();
}

const std::vector<eBase*>& eBase::SearchOrder() { return Order(); }

void eBase::AppendToSearchOrder(eBase& base) {
    for (eBase* present : Order())
        if (present == &base) return;
    // Only the address is kept and nothing removes it, so the base must outlive all later lookups.
    Order().push_back(&base);
}

eBase& StaticBase() {
    static eBase* base = new eBase;  // atoms are compiled until the program's very end
    return *base;
}

}  // namespace xScript

namespace xConsole {
xScript::eBase& StaticBase() {
    static xScript::eBase* base = new xScript::eBase;
    return *base;
}
}  // namespace xConsole
