/*
 * Runs a state machine over the states listed in the owner's definition. Per-instance flags are
 * set up on first use by EnsureStates. Spawning enters the pending start state, and after that
 * each Quant may take one state from the path, once the current state has finished. Both ways of
 * changing state go through Enter, which tells the class through OnStateChange. SetCurrent moves
 * the machine without that call.
 */
#include "engine/entity/Fsm.h"

#include <algorithm>

#include "engine/entity/Definition.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity::xFsm {

namespace {
const eStates& NoStates() {
    static const eStates none;
    return none;
}
}  // namespace

string eFsm::MakeFullName(const string& name) { return "fsm." + name; }

const eStates& eFsm::States() const {
    const eEntity* owner = Owner();
    const xRaw::eDefinition* definition = owner ? owner->Definition() : nullptr;
    return definition ? definition->Fsm() : NoStates();
}

// The per-instance flags start from the definition on first use: a prototype's definition may
// read its {fsm} item after the extender.
void eFsm::EnsureStates() const {
    const size_t count = States().states.size();
    // A changed state count means the definition gained its states after the first call, so flags,
    // subset and pending start are all set up again.
    if (m_initialised && m_active.size() == count) return;
    // Set before SwitchSubset below, which calls EnsureStates again; with the flag set and the
    // sizes equal, that inner call returns at once.
    m_initialised = true;
    const eStates& states = States();
    m_active.assign(count, false);
    for (size_t i = 0; i < count; ++i) m_active[i] = states.states[i].active;
    m_pendingStart = states.start;
    if (!states.subsets.empty()) {
        // Emptied first, because SwitchSubset refuses the name that is already current and would
        // leave the flags unrestricted.
        m_subset = eTag();
        const_cast<eFsm*>(this)->SwitchSubset(states.subsets.front().name);
    }
}

bool eFsm::Active(int state) const {
    EnsureStates();
    return state >= 0 && state < static_cast<int>(m_active.size()) && m_active[static_cast<size_t>(state)];
}

void eFsm::SetActive(int state, bool active) {
    EnsureStates();
    if (state >= 0 && state < static_cast<int>(m_active.size())) m_active[static_cast<size_t>(state)] = active;
}

const eStateInfo* eFsm::CurrentState() const {
    return m_current >= 0 && m_current < StateCount() ? &States().states[static_cast<size_t>(m_current)] : nullptr;
}

bool eFsm::SwitchSubset(const eTag& name) {
    EnsureStates();
    const eStates& states = States();
    const eSubsetInfo* subset = states.FindSubset(name);
    if (!subset || name == m_subset) return false;
    m_subset = name;
    for (size_t i = 0; i < m_active.size(); ++i) {
        const bool member = std::find(subset->states.begin(), subset->states.end(), static_cast<int>(i)) != subset->states.end();
        // With subset states 0 and 2, and state 2 inactive in the definition, only state 0 ends up
        // active. Earlier SetActive changes are lost.
        m_active[i] = member && states.states[i].active;
    }
    return true;
}

void eFsm::StartPath(const std::vector<int>& path) {
    m_path.clear();
    for (int state : path) AppendPath(state);
}

void eFsm::AppendPath(int state) {
    // Unknown state numbers are dropped silently, so the path may be shorter than what was asked
    // for.
    if (state >= 0 && state < StateCount()) m_path.push_back(state);
}

bool eFsm::StartState() {
    EnsureStates();
    if (m_pendingStart < 0 || m_pendingStart >= StateCount()) return false;
    const int state = m_pendingStart;
    // Cleared before Enter, so a new start state set from within OnStateChange survives.
    m_pendingStart = -1;
    Enter(state);
    return true;
}

void eFsm::ThreadStart(const eTag& name) {
    for (eThread& t : m_threads) {
        if (t.name == name) {
            // Starting a thread that is already listed reuses its entry, so one stop is enough to
            // end it.
            t.state = 1;
            return;
        }
    }
    m_threads.push_back({name, 1});
}

void eFsm::ThreadStop(const eTag& name) {
    m_threads.erase(std::remove_if(m_threads.begin(), m_threads.end(), [&](const eThread& t) { return t.name == name; }),
                    m_threads.end());
}

bool eFsm::ThreadRunning(const eTag& name) const {
    return std::any_of(m_threads.begin(), m_threads.end(), [&](const eThread& t) { return t.name == name && t.state != 0; });
}

void eFsm::StoreThreads(xIo::xSdl::eWriter& writer) const {
    if (m_threads.empty()) return;
    writer.begb("treads");
    // LoadThreads looks for this same item name, so the two must change together.
    for (const eThread& t : m_threads) writer["tread"] << t.name.str() << t.state << xIo::xSdl::endl;
    writer.endbl();
}

void eFsm::LoadThreads(xIo::xSdl::eReader& reader) {
    m_threads.clear();
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "tread") return;
        reader.ListItem();
        eThread t;
        t.name = eTag(reader.GetString());
        // A missing state leaves the default 1, so the thread loads as running.
        if (!reader.End()) reader >> t.state;
        m_threads.push_back(t);
    });
}

bool eFsm::Finished() const {
    // An inactive current state counts as finished even while threads run, so deactivating it lets
    // the path go on.
    if (m_current < 0 || !Active(m_current)) return true;
    return std::none_of(m_threads.begin(), m_threads.end(), [](const eThread& t) { return t.state != 0; });
}

bool eFsm::Quant() {
    EnsureStates();
    // Validate is asked last, only when there is a state to enter and the current one is done.
    if (m_path.empty() || !Finished() || !Validate()) return false;
    // Taken from the back: after StartPath with 4, 7 the machine enters 7 now and 4 on a later
    // call.
    const int next = m_path.back();
    m_path.pop_back();
    Enter(next);
    return true;
}

void eFsm::Enter(int state) {
    const eStates& states = States();
    if (state < 0 || state >= static_cast<int>(states.states.size())) return;
    // The old state is left while m_current still names it, and the new one is announced after
    // m_current has changed. Entering the current state again makes both calls too.
    if (m_current >= 0) OnStateChange(states.states[static_cast<size_t>(m_current)].name.str(), false);
    m_current = state;
    OnStateChange(states.states[static_cast<size_t>(state)].name.str(), true);
}

void eFsm::Restart() {
    if (m_pendingStart >= 0) StartState();
}

bool eFsm::OnStateChange(const string&, bool) { return true; }

void eFsm::OnNotify(eNotify& notify) {
    if (notify.Code() == NC_Attach::ID) {
        Notify(NC_Quant::ID);
        Notify(NC_Spawn::ID);
    } else if (notify.Code() == NC_Spawn::ID) {
        // Needed before Restart, which checks the pending start directly; until the states are set
        // up it is still -1 and nothing would be entered.
        EnsureStates();
        Restart();
    } else if (notify.Code() == NC_Quant::ID) {
        Quant();
    }
}

void eFsm::MakeInstance(const eResource* prototype, unsigned long flags) {
    eExtender::MakeInstance(prototype, flags);
    const auto* p = dynamic_cast<const eFsm*>(prototype);
    if (!p) return;
    // Settles the prototype's flags before they are copied. Its current state, path and threads
    // are not copied here.
    p->EnsureStates();
    m_initialised = true;
    // If this size differs from the state count of the new owner's definition, the next
    // EnsureStates discards the copy and starts from that definition.
    m_active = p->m_active;
    m_subset = p->m_subset;
    m_pendingStart = p->m_pendingStart;
}

}  // namespace xEntity::xFsm
