/*
 * Gives start-up code one entry point for registering the interface's render operations.
 */
#include "Game/guiInterfacesImpl/RegisterGuiInterfacesImpl.h"

#include "Game/guiInterfacesImpl/GuiRenderCacheOperations.h"

namespace Game {

void RegisterGuiInterfacesImpl() { RegisterGuiRenderCacheOperations(); }

}  // namespace Game
