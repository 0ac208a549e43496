/*
 * Enters EntityNationality among the entity extenders through the shared registration template and
 * keeps nothing itself.
 */
#include "Game/Nationality/RegisterNationality.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Nationality/EntityNationality.h"

namespace Game {

void RegisterNationality() { Utility::RegisterEntityExtender<EntityNationality>(); }

}  // namespace Game
