// The animation machine's running animators as the engine keeps them, beside the frames of
// "animationstates": a frame is a float of the clip time, so a unit restored from frames alone
// reached a clip's end a rounding later than the saved game, and a pose that had ended played its
// end again. A save made before the block was kept has the frames only.
//
//     {animators {animator "idle" {time 1234.5677 3.0517578e-05} {speed 1.0} {end "POSE_FINISHED"} {loop}}}
#include "Game/animation/AnimationsFSM.h"

#include "engine/entity/Animations.h"
#include "engine/entity/AnimatorsIO.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Animation {

void AnimationsFSM::StoreExactAnimators(xIo::xSdl::eWriter& writer) const {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    std::vector<xBone::eAnimatorState> states;
    for (const xBone::eAnimator* animator : xEntity::Animations(owner)->Animators())
        if ((animator->Clip().flags & xBone::eClip::FLAG_NOT_SAVED) == 0) states.push_back(animator->State());
    if (states.empty()) return;
    writer.begb("animators");
    xEntity::StoreAnimators(writer, states);
    writer.endbl();
}

void AnimationsFSM::LoadExactAnimators(xIo::xSdl::eReader& reader) {
    const std::vector<xBone::eAnimatorState> states = xEntity::ReadAnimators(reader);
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    xBone::eAnimationSystem* system = xEntity::Animations(owner);
    // What "animationstates" started from the frames gives way to the exact animators.
    system->StopSaved();
    for (const xBone::eAnimatorState& state : states) system->Restore(state);
}

}  // namespace Game::Animation
