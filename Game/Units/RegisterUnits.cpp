#include "Game/Units/RegisterUnits.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"

namespace Game {

void RegisterUnits() {
    Utility::RegisterEntityExtender<Unit>();
    Utility::RegisterEntityExtender<ItemsAttachment>();
    Utility::RegisterSceneExtender<UnitsObserver>(1);
}

}  // namespace Game
