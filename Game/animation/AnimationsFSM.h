#pragma once
// The animation machine of a unit (extender "fsm.animationsfsm"): the engine's state machine with
// the states of the unit's definition, plus what the game asks of it:
//   - requests (notification 54 with a tag): carried out on the next tick, along the shortest
//     chain of active states from the current one to one that answers the tag; the last request
//     of a frame wins, and a tag no reachable state answers is dropped;
//   - subset switches (57), reported to the unit (58 with the old and the new subset);
//   - work states (WorkState.h): the animation played while the machine is in a state, with its
//     notifications (55, 56) and a speed that follows the unit's movement;
//   - the saved form of all of it, with the animations that are playing.
#include <memory>
#include <string>
#include <vector>

#include "Game/animation/WorkContext.h"
#include "Game/animation/WorkState.h"
#include "engine/core/SetVariable.h"
#include "engine/entity/Fsm.h"

namespace Game::Animation {

class AnimationsFSM : public xEntity::xFsm::eFsm {
public:
    static constexpr const char* TYPE = "animationsfsm";
    // "fsm.animationsfsm", the name definitions write.
    static const std::string& FullName();
    // The tunable that scales the animation speed of a moving unit (0.75).
    static xSet::eFloat& MoveFactor();

    AnimationsFSM();
    ~AnimationsFSM() override;

    const char* ExtenderName() const override { return FullName().c_str(); }
    const char* TypeName() const override { return TYPE; }
    eResource* NewObject(unsigned long) const override { return new AnimationsFSM; }

    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(const xEntity::eNotifyScript& notify) override;
    void Restart() override;
    bool OnStateChange(const std::string& state, bool entering) override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    // Searches the shortest path to a state that answers the tag and starts it (see above).
    void RequestAnimation(const eTag& tag);
    // The path RequestAnimation would take (the target first), whether a state matched.
    bool FindRequestPath(const eTag& tag, std::vector<int>& path) const;
    void SwitchWorkSubset(const eTag& subset);

    // The current state is active and answers the tag.
    bool IsInTaggedState(const eTag& tag) const;
    // The next state of the path is active and answers the tag.
    bool IsHeadingToTaggedState(const eTag& tag) const;
    // The duration of the running work animation at its speed (0 without one).
    float GetWorkDuration() const;

    WorkContext& Context() { return m_context; }
    const WorkContext& Context() const { return m_context; }
    const WorkStates* States_() const { return m_workStates.get(); }
    const std::shared_ptr<WorkStates>& SharedWorkStates() const { return m_workStates; }
    const eTag& PendingRequest() const { return m_pendingRequest; }

private:
    void LoadStateWork(xIo::xSdl::eReader& reader);
    void LoadAnimationStates(xIo::xSdl::eReader& reader);
    // The running animators as the engine keeps them (clip time to the bit, a pose that ended);
    // AnimationsFSMAnimators.cpp.
    void StoreExactAnimators(xIo::xSdl::eWriter& writer) const;
    void LoadExactAnimators(xIo::xSdl::eReader& reader);

    std::shared_ptr<WorkStates> m_workStates;
    WorkContext m_context;
    eTag m_pendingRequest;
};

// The entity's state machine as an animation machine, or null (none, or another machine).
AnimationsFSM* GetAnimationsFSM(const xEntity::eEntity* entity);

}  // namespace Game::Animation
