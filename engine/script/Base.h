#pragma once
// A base of script atoms: the factories of the atoms a script may call, by name. Mission atoms go
// on xScript::StaticBase(), console commands on xConsole::StaticBase(); a quest system makes its
// own base whose parent is the entity base. Registration is explicit: each area's registration
// function calls AtomRegister (nothing registers itself from a static initialiser).
//
//     xConsole::StaticBase().AtomRegister("zqVersion", []() -> xScript::eAtom* { return new eAtom_zqVersion; });
//
// Names keep the case they were registered with ("zqSetGameSpeed") and are looked up without
// regard to case, so "{zqsetgamespeed 2}" finds it.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/String.h"
#include "engine/script/Timer.h"

namespace xScript {

class eAtom;

class eBase {
public:
    using eFactory = eAtom* (*)();

    // A base whose own names are looked up first, then its parent's (and so on up). Its timer
    // factory makes the timers its scripts wait on (null: the parent's, else the engine's
    // eGameTimer).
    explicit eBase(eBase* parent = nullptr, eTimerFactory timers = nullptr);
    ~eBase();
    eBase(const eBase&) = delete;
    eBase& operator=(const eBase&) = delete;

    // Registers a factory under a name. The same name with the same factory again changes
    // nothing (registration functions run once per test); with another factory it is a
    // programming error (std::logic_error), as is an empty name or a null factory.
    void AtomRegister(std::string_view name, eFactory factory);

    struct eEntry {
        string name;  // as registered
        eFactory factory;
    };
    // The entry registered on this base itself, or null.
    const eEntry* FindOwn(std::string_view name) const;
    // The entry a script compiled in this base calls by that name: this base, its parents, then
    // the search order of the engine (SearchOrder()); the first registration found wins. Null
    // when no base knows the name.
    const eEntry* Find(std::string_view name) const;
    // A new atom of that name with its Name() set, or null when the name is unknown.
    std::unique_ptr<eAtom> Create(std::string_view name) const;

    // This base's own entries in registration order.
    const std::vector<eEntry>& Entries() const { return m_entries; }
    eBase* Parent() const { return m_parent; }
    // A timer from this base's factory, else its parent's, else the engine's game timer.
    std::unique_ptr<eTimer> CreateTimer() const;

    // Forgets this base's registrations (tests).
    void Reset();

    // The bases every lookup falls back to, in order: the script static base, then the console
    // base. The entity area appends its base with AppendToSearchOrder in its registration.
    static const std::vector<eBase*>& SearchOrder();
    static void AppendToSearchOrder(eBase& base);

private:
    eBase* m_parent;
    eTimerFactory m_timers;
    std::vector<eEntry> m_entries;
    std::unordered_map<string, std::size_t> m_index;  // lower-case name -> entry
};

// The base of mission-script atoms.
eBase& StaticBase();

}  // namespace xScript

namespace xConsole {
// The base of console commands: the console's atom registry.
xScript::eBase& StaticBase();
}  // namespace xConsole
