/*
 * Registers VisualPatchesManager as a scene extender by its type, which the template call carries.
 */
#include "Game/VisualPatches/RegisterVisualPatches.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/VisualPatches/VisualPatchesManager.h"

namespace Game {

void RegisterVisualPatches() { Utility::RegisterSceneExtender<VisualPatchesManager>(1); }

}  // namespace Game
