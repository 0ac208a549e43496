#pragma once
// A script instance runs stacks as cooperative threads (a quest system's reactions): Execute runs
// a stack's first step at once, and a stack that goes on becomes a thread that Checkup steps once
// per call (each quant), in the order the threads started, until it ends.
//
//     auto stack = xScript::eStack::Create(&instance);
//     stack->SetCode(xScript::LoadAtom("{delay 2}"));
//     xScript::eExecId id = instance.Execute(std::move(stack), false, &result);
//     ...
//     instance.Checkup();                       // once per quant
//     if (!instance.Executing(id)) ...          // the thread has ended
//
// Store writes the running threads, Load brings them back (after the collection holding their
// code was compiled again in the same order):
//
//   {next 3}
//   {thread 1 {code 4 5} {stack {at 0} {waiting} {data {due 2016}}}}
//
// A thread names its code by the atoms' places in the instance's collection; a place the
// collection does not hold, an id twice or an unknown item is an EFormat naming the place.
#include <memory>
#include <vector>

#include "engine/script/Stack.h"

namespace xScript {

class eBase;
class eCollection;

using eExecId = int;

class eInstance {
public:
    // An instance whose stacks wait on the base's timers and whose saved threads name their code
    // in `collection` (null: the threads cannot be stored or loaded).
    explicit eInstance(eBase& base, eCollection* collection = nullptr);
    ~eInstance();
    eInstance(const eInstance&) = delete;
    eInstance& operator=(const eInstance&) = delete;

    eBase& Base() const { return *m_base; }
    eCollection* Collection() const { return m_collection; }

    // Runs the stack's first step. A stack that goes on is kept as a thread: its id (0 and up) is
    // answered. One that ended in that step answers -1, its last value in `result` (when given).
    // The flag is kept for the engine's signature. An exception out of an atom passes through.
    eExecId Execute(std::unique_ptr<eStack> stack, bool, xDda::eValue* result);
    // Whether the thread of that id still runs.
    bool Executing(eExecId id) const;
    // One step of every thread, in start order; threads that end go. A thread started from
    // inside waits for the next Checkup. An exception out of an atom ends its thread and passes
    // through.
    void Checkup();
    // Ends every thread (their atoms' data destroyed).
    void StopAll();
    int Threads() const { return static_cast<int>(m_threads.size()); }
    // The ids of the running threads, in start order.
    std::vector<eExecId> ThreadIds() const;
    // Whether a stack of the instance runs the atom: a thread's, or one Execute is stepping.
    bool Runs(const eAtom* atom) const;

    // The threads as items of the writer's current block (see above).
    void Store(xIo::xSdl::eWriter& writer) const;
    // Replaces the threads with those of the reader's current block (the reader stays in it).
    void Load(xIo::xSdl::eReader& reader);

private:
    struct eThread {
        eExecId id;
        std::unique_ptr<eStack> stack;
    };
    eBase* m_base;
    eCollection* m_collection;
    std::vector<eThread> m_threads;
    std::vector<const eStack*> m_starting;  // the stacks in Execute's first step (a step may run another)
    eExecId m_next = 0;
};

}  // namespace xScript
