#include "Game/Magic/RegisterMagic.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Magic/CulldownManager.h"

namespace Game {

void RegisterMagic() { Utility::RegisterSceneExtender<Magic::CulldownManager>(1); }

}  // namespace Game
