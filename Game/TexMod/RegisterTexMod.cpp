/*
 * Registers ZQTexModManager as an entity extender; the template argument alone selects the class.
 */
#include "Game/TexMod/RegisterTexMod.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/TexMod/ZQTexModManager.h"

namespace Game {

void RegisterTexMod() { Utility::RegisterEntityExtender<ZQTexModManager>(); }

}  // namespace Game
