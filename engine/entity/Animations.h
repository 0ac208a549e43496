#pragma once
// An entity's animation system (Animation.h), made on first use, and the script notification that
// reports an animation's end.
#include "engine/core/NamedId.h"
#include "engine/entity/Animation.h"

namespace xEntity {

class eEntity;

// The entity's animation system (null for a null entity).
xBone::eAnimationSystem* Animations(eEntity* entity);
// Whether the entity has animations running or entities linked below it.
bool HasAnimationsOrLinks(const eEntity* entity);

// The script notification sent when an animation ends (params "flag", "flag_id", "animation").
extern const eNamedId NS_AnimationEnd;

}  // namespace xEntity
