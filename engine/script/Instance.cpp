/*
 * Keeps the script stacks that have not finished, each under an id, and moves them forward.
 * Execute gives a new stack its first step at once and keeps it only if it has more to do; Checkup
 * then steps the kept ones, once per call, and drops those that ended. Store and Load carry the
 * threads over a save with their code as indices into the collection, so the collection must hold
 * the same atoms at the same indices before Load is called.
 */
#include "engine/script/Instance.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Collection.h"

namespace xScript {

eInstance::eInstance(eBase& base, eCollection* collection) : m_base(&base), m_collection(collection) {}

eInstance::~eInstance() { StopAll(); }

// Answers -1 both for a null stack and for one that finished in its first step; only in the latter
// case is `result` written. A stack that goes on gets an id of 0 or more, and its result is not
// handed back here.
eExecId eInstance::Execute(std::unique_ptr<eStack> stack, bool, xDda::eValue* result) {
    if (!stack) return -1;
    // Listed however the step ends (an atom may throw).
    struct eStarting {
        std::vector<const eStack*>& list;
        eStarting(std::vector<const eStack*>& l, const eStack* stack) : list(l) { list.push_back(stack); }
        // Popping the last entry removes the right one, because a start nested in another's step
        // ends before the outer one does.
        ~eStarting() { list.pop_back(); }
    } starting(m_starting, stack.get());
    const bool goesOn = stack->Step();
    if (!goesOn) {
        if (result) *result = stack->Result();
        return -1;
    }
    // The id is taken after the step. With m_next at 5, a stack whose first step starts another
    // waiting one leaves 5 to the inner stack and gets 6 itself.
    const eExecId id = m_next++;
    m_threads.push_back({id, std::move(stack)});
    return id;
}

bool eInstance::Executing(eExecId id) const {
    return std::any_of(m_threads.begin(), m_threads.end(), [id](const eThread& t) { return t.id == id && !t.stack->Ended(); });
}

void eInstance::Checkup() {
    // Threads started while stepping are appended: only those there now take this step.
    const std::size_t count = m_threads.size();
    for (std::size_t i = 0; i < count && i < m_threads.size(); ++i) {
        // The stack is owned through a pointer, so this reference stays good when a step appends a
        // thread and the vector moves its elements.
        eStack& stack = *m_threads[i].stack;
        if (!stack.Ended()) stack.Step();
    }
    // Ended threads go only after the loop, so that the indices do not shift while stepping.
    std::erase_if(m_threads, [](const eThread& t) { return t.stack->Ended(); });
}

void eInstance::StopAll() {
    for (eThread& thread : m_threads) thread.stack->Stop();
    m_threads.clear();
}

void eInstance::Store(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer["next"] << m_next << endl;
    for (const eThread& thread : m_threads) {
        // An ended thread can still be listed until the next Checkup; it is not worth saving.
        if (thread.stack->Ended()) continue;
        writer.begb("thread") << thread.id;
        writer["code"];
        for (eAtom* atom : thread.stack->Code()) writer << (m_collection ? m_collection->IndexOf(atom) : -1);
        writer << endl;
        writer.begb("stack");
        thread.stack->Store(writer);
        writer.endbl();
        writer.endbl();
    }
}

bool eInstance::Runs(const eAtom* atom) const {
    const auto holds = [atom](const eStack& stack) {
        return std::find(stack.Code().begin(), stack.Code().end(), atom) != stack.Code().end();
    };
    // A stack in its first step is not in m_threads yet, so an atom it runs would be missed
    // without this list.
    if (std::any_of(m_starting.begin(), m_starting.end(), [&](const eStack* stack) { return holds(*stack); })) return true;
    return std::any_of(m_threads.begin(), m_threads.end(), [&](const eThread& t) { return !t.stack->Ended() && holds(*t.stack); });
}

// Ended threads that Checkup has not dropped yet are included, unlike in Executing.
std::vector<eExecId> eInstance::ThreadIds() const {
    std::vector<eExecId> ids;
    for (const eThread& thread : m_threads) ids.push_back(thread.id);
    return ids;
}

// The running threads are stopped before anything is read. The new ones gather in a local list and
// are installed only at the end, so an exception midway leaves the instance with no threads and
// m_next as it was.
void eInstance::Load(xIo::xSdl::eReader& reader) {
    StopAll();
    std::vector<eThread> threads;
    std::set<eExecId> ids;
    eExecId next = 0;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a saved script instance holds named items only");
        const std::string name = reader.EnterBlock();
        if (name == "next") {
            next = reader.GetInt();
            // The last id leaves none for the thread after it.
            if (next < 0 || next == std::numeric_limits<eExecId>::max())
                reader.Fail("a saved script instance's {next} is below 0 or the last id");
        } else if (name == "thread") {
            reader.ListItem();
            const eExecId id = reader.GetInt();
            // The largest id is refused because the thread after it needs id + 1. The insert fails
            // on an id already seen, which would make Executing ambiguous.
            if (id < 0 || id == std::numeric_limits<eExecId>::max() || !ids.insert(id).second)
                reader.Fail("a saved thread id " + std::to_string(id) + " is below 0, the last id or there twice");
            auto stack = eStack::Create(this);
            bool hasCode = false, hasStack = false;
            while (!reader.End()) {
                if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a saved thread holds named items only");
                const std::string item = reader.EnterBlock();
                // {code} must come first and each item only once, since the stack's saved state is
                // loaded into a stack that already has its code.
                if (item == "code" && !hasCode) {
                    std::vector<eAtom*> code;
                    while (!reader.End()) {
                        const int index = reader.GetInt();
                        eAtom* atom = m_collection ? m_collection->At(index) : nullptr;
                        if (!atom) reader.Fail("a saved thread's code " + std::to_string(index) + " is not compiled");
                        code.push_back(atom);
                    }
                    if (code.empty()) reader.Fail("a saved thread without code");
                    stack->SetCode(std::move(code));
                    hasCode = true;
                } else if (item == "stack" && hasCode && !hasStack) {
                    stack->Load(reader);
                    hasStack = true;
                } else {
                    reader.Fail("unexpected item \"" + item + "\" in a saved thread ({code ...} then {stack ...})");
                }
                reader.endb();
            }
            // {stack} is accepted only after {code}, so this one test covers both.
            if (!hasStack) reader.Fail("a saved thread without its {stack}");
            threads.push_back({id, std::move(stack)});
        } else {
            reader.Fail("unknown item \"" + name + "\" in a saved script instance");
        }
        reader.endb();
    }
    // A saved {next} that is missing or too low is raised past the ids in use: {next 3} with a
    // thread 7 gives 8.
    for (const eThread& thread : threads) next = std::max(next, thread.id + 1);
    m_threads = std::move(threads);
    m_next = next;
}

}  // namespace xScript
