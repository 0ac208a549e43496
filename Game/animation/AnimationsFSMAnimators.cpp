// The animation machine's running animators as the engine keeps them, beside the frames of
// "animationstates": a frame is a float of the clip time, so a unit restored from frames alone
// reached a clip's end a rounding later than the saved game, and a pose that had ended played its
// end again. A save made before the block was kept has the frames only.
//
//     {animators {animator "idle" {time 1234.5677 3.0517578e-05} {speed 1.0} {end "POSE_FINISHED"} {loop}}}
#include "Game/animation/AnimationsFSM.h"

#include "Game/animation/ExactAnimators.h"
#include "engine/entity/AnimatorsIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Animation {

void AnimationsFSM::StoreExactAnimators(xIo::xSdl::eWriter& writer) const {
    const std::vector<xBone::eAnimatorState> states = ExactAnimators(Owner());
    if (states.empty()) return;
    writer.begb("animators");
    xEntity::StoreAnimators(writer, states);
    writer.endbl();
}

void AnimationsFSM::LoadExactAnimators(xIo::xSdl::eReader& reader) {
    const std::vector<xBone::eAnimatorState> states = xEntity::ReadAnimators(reader);
    // What "animationstates" started from the frames gives way to the exact animators.
    RestoreExactAnimators(Owner(), states);
}

}  // namespace Game::Animation
