#pragma once
// The work of one state of a unit's animation machine: which animation to play while the machine
// is in the state of that name (the first, or one picked at random by weight), once or again and
// again, as a pose or not, and the notifications it sends at its start and finish.
//
// A definition writes it inside the machine's extender block:
//
//     {statework "attack" {syncnotifystart "swing"} {syncnotifyfinish "done"} {random}
//         {animname "attack" {speed 1.0} {count 1} {frame 12 "hit"} {frame -1 "over"}}
//         {animname "attack2" {count 3}}}
//
// Every unit of the definition shares the work states; what runs now is the unit's WorkContext.
#include <memory>
#include <string>
#include <vector>

#include "Game/animation/WorkAnimation.h"
#include "Game/animation/WorkContext.h"
#include "engine/core/NamedId.h"
#include "engine/core/Tag.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::Animation {

class AnimationsFSM;

class WorkState {
public:
    static constexpr int MAX_ANIMATIONS = 5;

    virtual ~WorkState();

    eTag name;
    eTag startNotify;
    eTag finishNotify;
    bool looped = false;
    bool random = false;
    bool pose = false;
    std::vector<std::unique_ptr<WorkAnimation>> animations;

    // Reads the keys of a definition's block (the reader stands after the block's value) and works
    // out the probabilities. A sixth animation or a sixteenth frame notification ends the process,
    // naming the file.
    void Read(xIo::xSdl::eReader& reader);
    // The cumulative probabilities from the weights; a sum not above 0 warns and leaves them at 1.
    void ComputeProbabilities();

    WorkAnimation* FindAnimation(const eTag& animation) const;
    // One draw of the shared generator: u = (v mod 100) * 0.01; the first animation whose
    // cumulative probability is at least u.
    WorkAnimation* PickRandomAnimation() const;

    void Enter(AnimationsFSM& machine);
    void StartWork(AnimationsFSM& machine);
    void Tick(AnimationsFSM& machine);
    void FireFrameNotifies(AnimationsFSM& machine, int frame, bool stopped);
    void OnAnimationEnd(AnimationsFSM& machine, const eNamedId& flag);
    void StopWork(AnimationsFSM& machine);
    void Leave(AnimationsFSM& machine);

    // The runtime of the active work state: {statework "<name>" {active} [{activeanim "<anim>"}]
    // [{active_frame "<anim>" i}...]}.
    void SaveRuntime(xIo::xSdl::eWriter& writer, const WorkContext& context) const;
    // Reads such a block's items (the reader after its value) into the context.
    void LoadRuntime(xIo::xSdl::eReader& reader, WorkContext& context);

private:
    void ReadAnimation(xIo::xSdl::eReader& reader);
};

// The work states of a definition, shared by every unit made from it. At most 70: a 71st ends
// the process, naming the file.
class WorkStates {
public:
    static constexpr int MAX_STATES = 70;

    WorkState* Find(const eTag& name) const;
    void Add(std::unique_ptr<WorkState> state, const std::string& file);
    int Count() const { return static_cast<int>(m_states.size()); }

private:
    std::vector<std::unique_ptr<WorkState>> m_states;
};

}  // namespace Game::Animation
