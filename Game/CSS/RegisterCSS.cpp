#include "Game/CSS/RegisterCSS.h"

#include "Game/CSS/CSSManager.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterCSS() { Utility::RegisterSceneExtender<CSSManager>(1); }

}  // namespace Game
