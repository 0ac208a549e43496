/*
 * Starts animations on an entity, measures them and makes random choices for them. Nothing is
 * stored here, but each draw advances the one shared generator, so the order of calls affects
 * later results.
 */
#include "Game/animation/AnimationStart.h"

#include "Game/animation/WorkAnimation.h"
#include "Game/animation/WorkContext.h"
#include "engine/core/Random.h"
#include "engine/entity/Animations.h"
#include "engine/geometry/Matrix34.h"

namespace Game::Animation {

bool StartAnimation(xEntity::eEntity* entity, const eTag& name, float speed, const eNamedId& endFlag, bool looped) {
    if (!entity) return false;
    xBone::eAnimationSystem* animations = xEntity::Animations(entity);
    if (!animations) return false;
    const unsigned flags = xBone::ANM_START | (looped ? xBone::ANM_LOOP : 0u);
    return animations->Start(name, flags, speed, endFlag) != nullptr;
}

float RandomStep(float a, float b) {
    // The step is 0 to 9, so b itself is not reached: a = 2 and b = 4 give 2.0, 2.2 and so on up
    // to 3.8.
    const uint32_t step = xRnd::randomizer->Next() % 10u;
    return a + static_cast<float>(step) * (b - a) * 0.1f;
}

eTag RandomAnimName(const std::vector<eTag>& list) {
    if (list.empty()) return eTag();
    return list[xRnd::randomizer->Next() % list.size()];
}

void RandomTurn(Matrix34& matrix) {
    // The largest angle is 99 * 0.03141593, about 3.11 radians, so the turn stays just under half
    // a circle.
    const float angle = static_cast<float>(xRnd::randomizer->Next() % 100u) * 0.03141593f;
    matrix = Matrix34(Matrix33::RotationZ(angle), Vec3()) * matrix;
}

float GetWorkAnimationDuration(xEntity::eEntity* entity, const WorkContext& context) {
    if (!context.current || !entity) return 0.0f;
    const xBone::eAnimator* animator = xEntity::Animations(entity)->Find(context.current->name);
    if (!animator) return 0.0f;
    return animator->Clip().Duration(context.current->speed);
}

}  // namespace Game::Animation
