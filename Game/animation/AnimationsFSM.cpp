/*
 * Carries a tag request to a path through the state graph and runs the work state that belongs to
 * each state on the way. OnNotify only stores a request; the next tick advances the active work
 * state and then passes the request to RequestAnimation, which finds a path and starts it.
 * OnStateChange links the engine's states to work states by name. Work states are shared with the
 * prototype, while the context and the pending request belong to one unit. Store and LoadIt use
 * the same keys, and some of them must be read in the order they are written.
 */
#include "Game/animation/AnimationsFSM.h"

#include <deque>

#include "Game/animation/AnimationNotifies.h"
#include "Game/animation/AnimationStart.h"
#include "engine/core/Debug.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/NotifyScript.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Animation {

namespace {

constexpr const char* SOURCE = "AnimationsFSM";

bool Contains(const std::vector<eTag>& tags, const eTag& tag) {
    for (const eTag& t : tags)
        if (t == tag) return true;
    return false;
}

}  // namespace

const std::string& AnimationsFSM::FullName() {
    // Static because ExtenderName hands out a pointer into this string.
    static const std::string name = MakeFullName(TYPE);
    return name;
}

xSet::eFloat& AnimationsFSM::MoveFactor() { return xSet::RegisterFloat("zqAnimation_MoveFactor", 0.75f); }

AnimationsFSM::AnimationsFSM() = default;
AnimationsFSM::~AnimationsFSM() = default;

AnimationsFSM* GetAnimationsFSM(const xEntity::eEntity* entity) {
    return dynamic_cast<AnimationsFSM*>(xEntity::ExtenderAt(entity, xEntity::xFsm::eFsm::FindId()));
}

// --- notifications ---------------------------------------------------------------------------------

void AnimationsFSM::OnNotify(xEntity::eNotify& notify) {
    eFsm::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            // Asks for the codes handled below. The tick matters most: it alone starts a stored
            // request.
            Notify(xEntity::NC_Quant::ID);
            NotifyFirst(SubsetRequestNotify::ID);
            NotifyFirst(AnimationRequestNotify::ID);
            break;
        case xEntity::NC_AfterAttach::ID:
            // The machine writes the playing animations itself, in Store.
            if (Owner()) xEntity::xFlags::Set(Owner(), xEntity::xFlags::dont_store_skeleton_state, 1);
            NotifyScript(xEntity::NS_AnimationEnd);
            break;
        case xEntity::NC_Quant::ID:
            // The work state runs before the request, so it finishes its tick in the state it
            // belongs to, before a new path can move the machine on.
            if (m_context.active) m_context.active->Tick(*this);
            if (!m_pendingRequest.empty()) {
                // Copied and cleared before the call. Starting a path can send notifications that
                // bring in a new request, and clearing afterwards would wipe that one out.
                const eTag request = m_pendingRequest;
                m_pendingRequest = eTag();
                RequestAnimation(request);
            }
            break;
        case AnimationRequestNotify::ID:
            if (const auto* request = dynamic_cast<const AnimationRequestNotify*>(&notify)) m_pendingRequest = request->tag;
            break;
        case SubsetRequestNotify::ID:
            if (const auto* request = dynamic_cast<const SubsetRequestNotify*>(&notify)) SwitchWorkSubset(request->tag);
            break;
        default:
            break;
    }
}

void AnimationsFSM::OnNotifyScript(const xEntity::eNotifyScript& notify) {
    eFsm::OnNotifyScript(notify);
    // An animation end that arrives while no work state is active is dropped.
    if (notify.Name() != xEntity::NS_AnimationEnd || !m_context.active) return;
    m_context.active->OnAnimationEnd(*this, eNamedId(notify.GetString("flag")));
}

// --- requests and subsets ----------------------------------------------------------------------------

bool AnimationsFSM::FindRequestPath(const eTag& tag, std::vector<int>& path) const {
    path.clear();
    const int start = Current();
    const int count = StateCount();
    if (start < 0 || start >= count) return false;
    const auto& states = States().states;
    std::vector<int> distance(static_cast<size_t>(count), -1);
    std::vector<int> predecessor(static_cast<size_t>(count), -1);
    std::deque<int> queue{start};
    distance[static_cast<size_t>(start)] = 0;
    int match = -1;
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        const auto& info = states[static_cast<size_t>(state)];
        // An inactive start cannot match, but its successors are still searched, so the machine
        // can find a way out of it.
        if (Active(state) && info.Answers(tag)) {
            match = state;
            break;
        }
        const int next = distance[static_cast<size_t>(state)] + 1;
        // Read from last to first, so of two direct successors that both answer, the later one
        // wins: with next {2, 5} state 5 is queued first and taken.
        for (auto it = info.next.rbegin(); it != info.next.rend(); ++it) {
            const int successor = *it;
            if (!Active(successor)) continue;
            const auto& restrict = states[static_cast<size_t>(successor)].restrict;
            // A restricted state lets only its listed tags through, even as a mere step on the
            // way: one restricted to jump is closed to a path for walk.
            if (!restrict.empty() && !Contains(restrict, tag)) continue;
            int& d = distance[static_cast<size_t>(successor)];
            // -1 marks a state not reached yet. Each step costs one, so a reached state cannot get
            // a shorter distance later; skipping it here also ends the search on cycles.
            if (d != -1 && d <= next) continue;
            d = next;
            predecessor[static_cast<size_t>(successor)] = state;
            queue.push_back(successor);
        }
    }
    if (match < 0) return false;
    // Walks back from the match and leaves out the start: for 0 to 3 to 7 the path is {7, 3}. The
    // next step is therefore at the back, where IsHeadingToTaggedState looks for it.
    for (int state = match; state != start && state >= 0; state = predecessor[static_cast<size_t>(state)]) path.push_back(state);
    return true;
}

void AnimationsFSM::RequestAnimation(const eTag& tag) {
    std::vector<int> path;
    if (!FindRequestPath(tag, path)) return;
    // The current state already answers, so it is started again as a path of one state.
    if (path.empty()) {
        if (!Active(Current())) return;
        path.push_back(Current());
    }
    StartPath(path);
    Quant();
}

void AnimationsFSM::SwitchWorkSubset(const eTag& subset) {
    if (Subset() == subset) return;
    // Copied before the switch changes what Subset() returns, because the notification needs both
    // names. A switch that fails sends nothing.
    const eTag old = Subset();
    if (!SwitchSubset(subset)) return;
    SubsetSwitchedNotify(old, subset).Send(Owner());
}

// --- queries -------------------------------------------------------------------------------------------

bool AnimationsFSM::IsInTaggedState(const eTag& tag) const {
    const xEntity::xFsm::eStateInfo* state = CurrentState();
    return state && Active(Current()) && state->Answers(tag);
}

bool AnimationsFSM::IsHeadingToTaggedState(const eTag& tag) const {
    if (Path().empty()) return false;
    // For the path {7, 3} this asks about state 3, not about the final target 7.
    const int next = Path().back();
    return Active(next) && States().states[static_cast<size_t>(next)].Answers(tag);
}

float AnimationsFSM::GetWorkDuration() const {
    if (!m_context.active) return 0.0f;
    return GetWorkAnimationDuration(Owner(), m_context);
}

// --- the machine's own operations ------------------------------------------------------------------------

void AnimationsFSM::Restart() {
    // An active context means a work state is already running. The machine is set to the state of
    // that name and its pending start is cancelled, so the state is not started a second time.
    if (m_context.active) {
        SetCurrent(FindState(m_context.active->name));
        CancelStartState();
    }
    // From here on the machine runs: its current state and phase go into saves.
    SetWorking(true);
    if (PendingStart() >= 0) StartState();
}

// States without a work state of the same name are ordinary and pass through. The result is true
// either way, so work states never refuse a change.
bool AnimationsFSM::OnStateChange(const std::string& state, bool entering) {
    WorkState* work = m_workStates ? m_workStates->Find(eTag(state)) : nullptr;
    if (!work) return true;
    if (entering) work->Enter(*this);
    else if (m_context.active == work) work->Leave(*this);
    return true;
}

// --- saved form ------------------------------------------------------------------------------------------

void AnimationsFSM::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    eFsm::Store(writer, prototype);
    xEntity::eEntity* owner = Owner();
    if (owner) {
        bool opened = false;
        for (const xBone::eAnimator* animator : xEntity::Animations(owner)->Animators()) {
            if (animator->Clip().flags & xBone::eClip::FLAG_NOT_SAVED) continue;
            // Opened at the first animator that is saved, so a unit whose clips are all marked as
            // not saved gets no empty block.
            if (!opened) writer.begb("animationstates");
            opened = true;
            writer["anim"] << animator->Name().str() << animator->Frame() << animator->Speed() << animator->Looped()
                           << animator->EndFlag().Text() << xIo::xSdl::endl;
        }
        if (opened) writer.endbl();
        StoreExactAnimators(writer);
    }
    if (m_context.active) m_context.active->SaveRuntime(writer, m_context);
    if (!Path().empty()) {
        writer.begb("workpath");
        // Written in the path's own order, target first; LoadIt appends the elements in the order
        // it reads them.
        for (int state : Path()) writer["pathelem"] << state << xIo::xSdl::endl;
        writer.endbl();
    }
    if (!Subset().empty()) writer["worksubset"] << Subset().str() << xIo::xSdl::endl;
    if (Working()) {
        writer.begb("working").endbl();
        // The phase has to come before the current state: reading it sets the current state to 0,
        // and current_sta then puts the real index in place. The other way round the index would
        // be lost.
        writer["phase"] << Phase() << xIo::xSdl::endl;
        if (Current() >= 0) writer["current_sta"] << Current() << xIo::xSdl::endl;
    }
    StoreThreads(writer);
    if (!m_pendingRequest.empty()) writer["lastrequest"] << m_pendingRequest.str() << xIo::xSdl::endl;
}

void AnimationsFSM::LoadAnimationStates(xIo::xSdl::eReader& reader) {
    xEntity::eEntity* owner = Owner();
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        reader.ListItem();
        std::string name;
        float frame = 0.0f;
        float speed = 1.0f;
        bool looped = false;
        reader >> name >> frame >> speed >> looped;
        // The end flag is an optional last field; an entry that stops after the looped value gets
        // an empty flag.
        const std::string end = reader.End() ? std::string() : reader.GetString();
        // Tested only after the fields are read, so the reader moves past the entry even without
        // an owner.
        if (!owner) return;
        unsigned flags = xBone::ANM_START | (looped ? xBone::ANM_LOOP : 0u);
        // The frame is forced only when it differs from 0.
        if (frame != 0.0f) flags |= xBone::ANM_SET_FRAME;
        xEntity::Animations(owner)->Start(eTag(name), flags, speed, end.empty() ? eNamedId() : eNamedId(end), frame);
    });
}

void AnimationsFSM::LoadStateWork(xIo::xSdl::eReader& reader) {
    // Cleared first, so nothing of an earlier running state mixes with what is read.
    m_context.Clear();
    const std::string name = reader.End() ? std::string() : reader.GetString();
    if (name.empty()) xDebug::Error(SOURCE, __LINE__, "Invalid parentName.");
    if (!m_workStates) m_workStates = std::make_shared<WorkStates>();
    // The same key serves two purposes. A known name carries the saved progress of a running state
    // and goes into this unit's context alone, leaving the shared work state as it is; an unknown
    // name goes on below as a new definition.
    if (WorkState* existing = m_workStates->Find(eTag(name))) {
        existing->LoadRuntime(reader, m_context);
        return;
    }
    // A saved unit never adds to the work states its definition shares.
    const xEntity::eEntity* owner = Owner();
    if (owner && !owner->Raw()) {
        xDebug::Error(SOURCE, __LINE__,
                      format("%1%: the saved work state [%2%] is not a work state of %3%; skipped",
                             xIo::xRepository::DiskName(reader.ResourceName()), name, xEntity::Name(owner)));
        return;
    }
    auto state = std::make_unique<WorkState>();
    state->name = eTag(name);
    state->Read(reader);
    m_workStates->Add(std::move(state), reader.ResourceName());
}

void AnimationsFSM::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named()) {
        xIo::xSdl::eReader& reader = it.reader;
        const std::string& key = it.Token();
        // Counted as handled up front; the last branch takes this back for keys that are not known
        // here. The base class is called in both cases.
        it.consumed = 1;
        if (key == "animationstates") {
            LoadAnimationStates(reader);
        } else if (key == "animators") {
            LoadExactAnimators(reader);
        } else if (key == "statework") {
            LoadStateWork(reader);
        } else if (key == "worksubset") {
            // Calls SwitchSubset and not SwitchWorkSubset, so loading does not send the
            // notification about a switched subset.
            SwitchSubset(eTag(reader.GetString()));
        } else if (key == "workpath") {
            CancelStartState();
            reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
                if (!item.Named() || item.Token() != "pathelem") return;
                reader.ListItem();
                const int state = reader.GetInt();
                // The index is checked against the states the machine has now. One out of range is
                // skipped and the rest of the path is still read.
                if (state >= 0 && state < StateCount()) AppendPath(state);
            });
        } else if (key == "working") {
            SetWorking(true);
        } else if (key == "phase") {
            CancelStartState();
            SetPhase(reader.GetInt());
            // A starting value that the current_sta key replaces when it follows.
            SetCurrent(0);
        } else if (key == "current_sta") {
            const int state = reader.GetInt();
            if (state >= 0 && state < StateCount()) SetCurrent(state);
        } else if (key == "treads") {
            if (StateCount() > 0) LoadThreads(reader);
        } else if (key == "lastrequest") {
            m_pendingRequest = eTag(reader.GetString());
        } else {
            it.consumed = 0;
        }
    }
    eFsm::LoadIt(it);
}

void AnimationsFSM::MakeInstance(const eResource* prototype, unsigned long flags) {
    eFsm::MakeInstance(prototype, flags);
    const auto* p = dynamic_cast<const AnimationsFSM*>(prototype);
    if (!p || p == this) return;
    // Shares the pointer and does not copy the set, so a change to a work state shows in every
    // unit made from this prototype. The context is not taken over: a running state belongs to one
    // unit.
    m_workStates = p->m_workStates;
    m_pendingRequest = p->m_pendingRequest;
}

}  // namespace Game::Animation
