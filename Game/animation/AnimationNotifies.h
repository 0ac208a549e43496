#pragma once
// The entity notifications the animation machine hears and sends. Other parts of the game ask a
// unit for an animation by a tag (54) or for a subset of its states (57); the machine tells the
// unit's extenders about its work states (55: start, finish, the end of an animation), about frames
// that came due (56) and about subset switches (58).
//
//     Game::Animation::AnimationRequestNotify request{eTag("attack")};
//     request.Send(unit);
#include "engine/core/Tag.h"
#include "engine/entity/Notify.h"

namespace Game::Animation {

// 54: play what answers the tag (carried out on the next tick).
class AnimationRequestNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 54;
    explicit AnimationRequestNotify(const eTag& tag) : eNotify(ID), tag(tag) {}
    eTag tag;
};

// 55: a work state's notification. Phases: 0 its start, 1 its finish, 2 a frame notification of
// frame -1 (the end of the animation).
class WorkNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 55;
    static constexpr int PHASE_START = 0;
    static constexpr int PHASE_FINISH = 1;
    static constexpr int PHASE_END = 2;
    WorkNotify(const eTag& tag, int phase) : eNotify(ID), tag(tag), phase(phase) {}
    eTag tag;
    int phase;
};

// 56: a frame notification came due; `stopped` when the animation was stopped before that frame.
class FrameNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 56;
    FrameNotify(const eTag& tag, bool stopped) : eNotify(ID), tag(tag), stopped(stopped) {}
    eTag tag;
    bool stopped;
};

// 57: switch to the subset of that name.
class SubsetRequestNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 57;
    explicit SubsetRequestNotify(const eTag& tag) : eNotify(ID), tag(tag) {}
    eTag tag;
};

// 58: the machine switched from one subset to another.
class SubsetSwitchedNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 58;
    SubsetSwitchedNotify(const eTag& from, const eTag& to) : eNotify(ID), from(from), to(to) {}
    eTag from;
    eTag to;
};

}  // namespace Game::Animation
