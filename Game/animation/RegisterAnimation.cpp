#include "Game/animation/RegisterAnimation.h"

#include <new>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/animation/AnimNotifier.h"
#include "Game/animation/AnimPage.h"
#include "Game/animation/AnimationsFSM.h"
#include "Game/animation/CircleMove.h"
#include "Game/animation/CreaturesAnim.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Clip.h"

namespace Game {

void RegisterAnimation() {
    using Animation::AnimationsFSM;
    static xEntity::eExtenderEntry machine(AnimationsFSM::FullName().c_str(),
                                           []() -> xEntity::eExtender* { return new (std::nothrow) AnimationsFSM; });
    Utility::RegisterEntityExtender(machine);
    for (const char* flag : {"ANIM_FINISHED", "TRA_FINISHED", "POSE_FINISHED"}) xBone::eAnimationFlags::Register(flag);
    // The walk's animation rate decides when frame notifications reach the game; the other two
    // are read by nothing.
    SimulationTunable(AnimationsFSM::MoveFactor());
    LocalTunable(xSet::RegisterBool("zqAnimSubset", false));
    LocalTunable(xSet::RegisterBool("zqFsmWorkLog", false));
    Utility::RegisterEntityExtender<Animation::CreaturesAnim>();
    Utility::RegisterEntityExtender<Animation::AnimNotifier>();
    // The developer's tools: the circle walk and the animation page.
    Animation::RegisterCircleMove();
    Animation::RegisterAnimPage();
}

}  // namespace Game
