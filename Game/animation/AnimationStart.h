#pragma once
// Small operations on an entity's animations that the machine and the creatures share, and the
// random choices of the creatures' idles (one draw of the shared generator each).
#include <vector>

#include "engine/core/Tag.h"

class Matrix34;
class eNamedId;

namespace xEntity {
class eEntity;
}

namespace Game::Animation {

struct WorkContext;

// Starts the animation (xBone::ANM_START, plus ANM_LOOP when looped) with the speed and end flag
// (an empty flag is allowed); false without an entity or when no animator results.
bool StartAnimation(xEntity::eEntity* entity, const eTag& name, float speed, const eNamedId& endFlag, bool looped);
// a + (v mod 10) * (b - a) * 0.1: one of ten evenly spaced values from a to a + 0.9 (b - a).
float RandomStep(float a, float b);
// An element of the list (the empty tag for an empty list, without a draw).
eTag RandomAnimName(const std::vector<eTag>& list);
// Turns the matrix by (v mod 100) * 0.03141593 radians about the world up axis (rotation first).
void RandomTurn(Matrix34& matrix);
// The duration of the context's animation at its work speed, as the entity's animator of it
// computes it; 0 without a current animation or an animator.
float GetWorkAnimationDuration(xEntity::eEntity* entity, const WorkContext& context);

}  // namespace Game::Animation
