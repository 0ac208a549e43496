/*
 * Ties the Human doll class into entity extender registration through a single template call.
 */
#include "Game/AnimatedDoll/RegisterAnimatedDoll.h"

#include "Game/AnimatedDoll/Dolls/Human.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterAnimatedDoll() { Utility::RegisterEntityExtender<AnimatedDoll::Dolls::Human>(); }

}  // namespace Game
