#include "Game/AI/RegisterAI.h"

#include "Game/AI/Chassis/SpeedProperty.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterAI() { Utility::RegisterProperty<SpeedProperty>(); }

}  // namespace Game
