/*
 * Makes both extender classes known to the engine in one call, each through the helper for its
 * kind.
 */
#include "Game/Inventions/RegisterInventions.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/Laboratory.h"

namespace Game {

void RegisterInventions() {
    Utility::RegisterSceneExtender<Inventions>(1);
    Utility::RegisterEntityExtender<Laboratory>();
}

}  // namespace Game
