/*
 * Holds written user actions as bytes and, on Flush, rebuilds and executes them for one peer after
 * another. Both Push overloads go through Admit, which counts an action against the step's bound
 * before it is queued; Flush and Clear reset that count together with the queue. Flush takes the
 * batch out before it executes anything, so an action pushed by an executing action falls into the
 * next step. Work handed to AfterBatch meanwhile is held until the peer loop is over, then runs
 * with its own peer current.
 */
#include "engine/net/ActionQueue.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/net/Loopback.h"
#include "engine/net/UserActionFactory.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::Multiplayer::ActionQueue {

namespace {

std::vector<ePending>& Queue() {
    static std::vector<ePending> queue;
    return queue;
}

// What the queue holds against the step's bound; emptied with the queue.
eStepLoad& Load() {
    static eStepLoad load;
    return load;
}

}  // namespace

// Reads in the order WriteUserAction writes: the block name, the registered class name, then the
// fields through the action's own Load. Any std::exception thrown on the way ends here as null
// with its text in why, so callers test the pointer and need no try block.
std::unique_ptr<UserAction> Rebuild(const string& bytes, string& why) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(bytes, "<user action>");
        if (reader.EnterBlock() != "action") reader.Fail("a user action block expected");
        const string name = reader.GetString();
        auto* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
        if (!factory || !factory->Has(name)) {
            why = "user action \"" + name + "\" is not registered";
            return nullptr;
        }
        std::unique_ptr<UserAction> action = factory->Create(name);
        if (!action) {
            why = "user action \"" + name + "\" could not be created";
            return nullptr;
        }
        action->Load(reader);
        // A Load that takes fewer fields than the block holds counts as unreadable, so an action
        // is not executed from a part of its data.
        if (!reader.End()) reader.Fail("user action \"" + name + "\" left fields unread");
        reader.endb();
        if (!reader.CheckEOF()) reader.Fail("data after the user action");
        return action;
    } catch (const std::exception& error) {
        why = error.what();
        return nullptr;
    }
}

namespace {

struct eDeferred {
    int peer;
    std::function<void()> work;
};
bool g_executing = false;
std::vector<eDeferred> g_deferred;

}  // namespace

bool Executing() { return g_executing; }

// The flag covers only the peer loop of Flush. A deferred piece that calls this again runs its
// work at once, because the flag has fallen by then.
void AfterBatch(int peer, std::function<void()> work) {
    if (g_executing) {
        g_deferred.push_back({peer, std::move(work)});
        return;
    }
    work();
}

// Both limits are tested before either count changes, so a refused action leaves the load as it
// was. With 990 spawns held, 10 more make 1000 and fit, while 11 make 1001 and are refused. A zero
// or negative count skips the spawn test and does not lower the total.
string Admit(eStepLoad& load, int spawns) {
    if (load.actions >= MAX_ACTIONS) return format("the step holds %1% actions already, the most it takes", load.actions).str();
    if (spawns > 0 && load.spawns + spawns > MAX_SPAWNS)
        return format("its %1% creatures would bring the step's crowds to %2%, more than %3%", spawns, load.spawns + spawns, MAX_SPAWNS).str();
    ++load.actions;
    if (spawns > 0) load.spawns += spawns;
    return {};
}

namespace {

bool PushCounted(uint32_t sender, string bytes, int spawns, const string& name) {
    if (const string refusal = Admit(Load(), spawns); !refusal.empty()) {
        xDebug::Error("Multiplayer", 0, format("user action \"%1%\" refused: %2%", name, refusal).str());
        return false;
    }
    // Queued only after Admit has counted it, which keeps load.actions equal to the queue's size.
    Queue().push_back({sender, std::move(bytes)});
    return true;
}

}  // namespace

bool Push(uint32_t sender, string bytes) {
    string why;
    // Rebuilt only to learn its spawns and name, then discarded. Unreadable bytes count as one
    // action with no spawns.
    const std::unique_ptr<UserAction> action = Rebuild(bytes, why);
    return PushCounted(sender, std::move(bytes), action ? action->Spawns() : 0, action ? action->ClassName() : string("?"));
}

bool Push(const UserAction& written, uint32_t sender, string bytes) {
    // The issuer holds the action its bytes were written from: nothing to rebuild before the flush.
    return PushCounted(sender, std::move(bytes), written.Spawns(), written.ClassName());
}

void Clear() {
    Queue().clear();
    Load() = {};
}

std::vector<ePending> Pending() { return Queue(); }

string Unreadable(const string& bytes) {
    string why;
    return Rebuild(bytes, why) ? string() : why;
}

std::size_t Size() { return Queue().size(); }

void Flush() {
    if (Queue().empty()) return;
    const std::vector<ePending> batch = std::move(Queue());
    Queue().clear();
    // Queue and load are reset before the loop; a reset after it would lose the actions pushed
    // during execution.
    Load() = {};
    std::vector<bool> dropped(batch.size(), false);
    const int local = Loopback::LocalPeer();
    g_executing = true;
    for (int peer = 0; peer < Loopback::Peers(); ++peer) {
        Loopback::SwitchTo(peer);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (dropped[i]) continue;
            string why;
            // Rebuilt anew for each peer, so what Execute changes in the object on one peer does
            // not reach the next.
            std::unique_ptr<UserAction> action = Rebuild(batch[i].bytes, why);
            if (!action) {
                // The same bytes fail alike on every peer: dropped everywhere, reported once.
                dropped[i] = true;
                xDebug::Error("Multiplayer", 0, "dropped a user action: " + why);
                continue;
            }
            // The transport's stamp, never the sender's own bytes.
            action->m_sender = batch[i].sender;
            try {
                action->Execute();
            } catch (const std::exception& error) {
                xDebug::Error("Multiplayer", 0,
                              format("user action \"%1%\" failed on peer %2%: %3%", action->ClassName(), peer, error.what()));
            }
        }
    }
    g_executing = false;
    std::vector<eDeferred> deferred = std::move(g_deferred);
    g_deferred.clear();
    for (eDeferred& piece : deferred) {
        Loopback::SwitchTo(piece.peer);
        piece.work();
    }
    Loopback::SwitchTo(local);
}

}  // namespace Game::Multiplayer::ActionQueue
