#pragma once
// A stack runs compiled code - one atom or a sequence of them - as a cooperative thread: each
// Step runs atoms from the current one on, until one of them suspends or the code ends.
//
// Inside Execute an atom may call xScript::stack->Suspend(action):
//   1  the stack stays on this atom: the same atom's Execute runs again on the next step (a
//      command that waits: a delay, a message box, days to pass);
//   2  the step ends and the stack goes on with the next atom on the next step (a one-step yield).
// Returning without suspending lets the stack go on with the next atom at once.
//
// Per-stack data: the stack calls the atom's DataCreate when it reaches the atom, hands the data
// to every Execute of the atom, and calls DataDestroy when it leaves the atom, when it is stopped
// and when it dies. Its state - the atom it is on and that atom's data, also in the middle of a
// wait - is stored and loaded with Store and Load:
//
//   {at 2} {waiting} {data ...the atom's DataStore...}
//
// Atoms, arguments and the code live elsewhere (a collection, a trigger); the stack only points at
// them, so the code must outlive the stack.
#include <memory>
#include <vector>

#include "engine/dda/Value.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xScript {

class eAtom;
class eBase;
class eInstance;

class eStack {
public:
    // A stack of the instance (null: none; the stack's base is then StaticBase()).
    static std::unique_ptr<eStack> Create(eInstance* instance = nullptr);
    explicit eStack(eInstance* instance = nullptr);
    ~eStack();
    eStack(const eStack&) = delete;
    eStack& operator=(const eStack&) = delete;

    // The code to run, from its first atom; what ran before is left (its data destroyed).
    void SetCode(eAtom* atom);
    void SetCode(std::vector<eAtom*> code);
    const std::vector<eAtom*>& Code() const { return m_code; }

    // Runs one step (see above). True while the stack has more to do on a later step (also after a
    // yield from its last atom: the next step ends it). An
    // exception out of an atom leaves the atom and ends the stack before it goes on.
    bool Step();
    // What an atom asks for from inside Execute (1 or 2; anything else is ignored).
    void Suspend(int action);

    bool Ended() const { return m_at >= m_code.size(); }
    // On an atom that suspended with 1.
    bool Waiting() const { return m_waiting; }
    // The index of the atom the stack is on.
    int At() const { return static_cast<int>(m_at); }
    // The value of the last atom that ran.
    const xDda::eValue& Result() const { return m_result; }
    // Leaves the current atom and ends.
    void Stop();

    eInstance* Instance() const { return m_instance; }
    // The base whose timers the stack's atoms wait on: the instance's, else StaticBase().
    const eBase& Base() const;

    // The state as items of the writer's current block: {at i}, {waiting} while on an atom that
    // suspended with 1, {data ...} while the atom has its data (DataStore of the atom).
    void Store(xIo::xSdl::eWriter& writer) const;
    // Reads those items (the reader inside the stack's block, which it leaves open). The code must
    // be set. An index outside the code, or an unknown item, is an EFormat naming the place; the
    // stack is then left ended.
    void Load(xIo::xSdl::eReader& reader);

private:
    void LoadItems(xIo::xSdl::eReader& reader);
    void Reach();
    void Leave();

    eInstance* m_instance;
    std::vector<eAtom*> m_code;
    std::size_t m_at = 0;
    void* m_data = nullptr;
    bool m_hasData = false;
    bool m_waiting = false;
    int m_suspend = 0;
    xDda::eValue m_result;
};

// The stack whose atom runs now, or null (an atom evaluated outside any stack).
inline eStack* stack = nullptr;

}  // namespace xScript
