#pragma once
// The entity state machine: an extender base whose states come from the owner's definition
// ({fsm ...}, FsmStates.h). Every machine class shares one slot (FindId), and a game class is
// registered under MakeFullName(its name) ("fsm.animationsfsm").
//
// An instance keeps: the active flag of each state (the definition's, limited to the states of the
// current subset), the current state (-1 none), a path of states still to enter (its last element
// is the next one), a pending start state (the definition's start, entered on spawn through
// Restart), a working flag and a phase, and named threads ("tread_pose") that hold a state while
// they run.
//
// Quant (also on every NC_Quant) enters the next state of the path when the current one has
// finished: it is inactive or no thread runs. Each change calls OnStateChange(old, false) and then
// OnStateChange(new, true).
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/FsmStates.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xEntity::xFsm {

class eFsm : public eExtender {
public:
    struct eThread {
        eTag name;
        int state = 1;  // 1 running
    };

    // The slot of every machine class.
    static int StaticFastId() {
        static eFastId id;
        return id.Get();
    }
    static int FindId() { return StaticFastId(); }
    int GetFastId() const override { return StaticFastId(); }
    // "fsm." + name: the name a machine class is registered under.
    static string MakeFullName(const string& name);

    // --- states ----------------------------------------------------------------------------------
    // The definition's states (empty without an owner or an {fsm} item).
    const eStates& States() const;
    int StateCount() const { return static_cast<int>(States().states.size()); }
    int FindState(const eTag& name) const { return States().Find(name); }
    bool Active(int state) const;
    void SetActive(int state, bool active);
    int Current() const { return m_current; }
    // The current state, or null.
    const eStateInfo* CurrentState() const;
    // Sets the current state without telling anyone (loads).
    void SetCurrent(int state) { m_current = state >= 0 && state < StateCount() ? state : -1; }

    // --- subsets ---------------------------------------------------------------------------------
    const eTag& Subset() const { return m_subset; }
    // Makes the named subset current (its states active as the definition says, the others not);
    // false for the current one or an unknown name.
    bool SwitchSubset(const eTag& name);

    // --- path and start --------------------------------------------------------------------------
    const std::vector<int>& Path() const { return m_path; }
    // The states to enter, the last one first.
    void StartPath(const std::vector<int>& path);
    void AppendPath(int state);
    void ClearPath() { m_path.clear(); }
    int PendingStart() const { return m_pendingStart; }
    void SetStartState(int state) { m_pendingStart = state >= 0 && state < StateCount() ? state : -1; }
    void CancelStartState() { m_pendingStart = -1; }
    // Enters the pending start state (and cancels it); false when none is pending.
    bool StartState();

    // --- work ------------------------------------------------------------------------------------
    bool Working() const { return m_working; }
    void SetWorking(bool working) { m_working = working; }
    int Phase() const { return m_phase; }
    void SetPhase(int phase) { m_phase = phase; }
    void ThreadStart(const eTag& name);
    void ThreadStop(const eTag& name);
    bool ThreadRunning(const eTag& name) const;
    const std::vector<eThread>& Threads() const { return m_threads; }
    // The thread list in the engine's form: {treads {tread "<name>" <state>} ...} (nothing when
    // empty); LoadThreads reads the block's items (the reader inside {treads ...}).
    void StoreThreads(xIo::xSdl::eWriter& writer) const;
    void LoadThreads(xIo::xSdl::eReader& reader);

    // The current state is done: none, inactive, or no thread runs.
    bool Finished() const;
    // Enters the next state of the path when the current one has finished (and Validate agrees).
    // True when it changed state.
    virtual bool Quant();

    // --- what a machine class overrides ----------------------------------------------------------
    // On spawn: enters the pending start state.
    virtual void Restart();
    // A state is entered or left; the answer is kept for the class.
    virtual bool OnStateChange(const string& state, bool entering);
    virtual bool Validate() const { return true; }
    virtual const char* TypeName() const { return "fsm"; }

    void OnNotify(eNotify& notify) override;
    // Copies the prototype's active flags, subset and pending start state.
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

protected:
    // Leaves the current state and enters another (OnStateChange both ways).
    void Enter(int state);

private:
    void EnsureStates() const;

    mutable bool m_initialised = false;
    mutable std::vector<bool> m_active;
    mutable eTag m_subset;
    mutable int m_pendingStart = -1;
    int m_current = -1;
    std::vector<int> m_path;
    bool m_working = false;
    int m_phase = 0;
    std::vector<eThread> m_threads;
};

}  // namespace xEntity::xFsm
