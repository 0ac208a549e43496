#include "Game/Units/RegisterUnits.h"

#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Fighting/RegisterFighting.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "Game/Units/FXAttachment.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Units/WeaponTags.h"
#include "Game/animation/RegisterAnimation.h"

namespace Game {

void RegisterUnits() {
    CreateWeaponTags();
    Utility::RegisterEntityExtender<Unit>();
    Utility::RegisterEntityExtender<ItemsAttachment>();
    Utility::RegisterEntityExtender<FXAttachment>();
    Utility::RegisterEntityExtender<DelayedUnitUpgrade>();
    Utility::RegisterSceneExtender<UnitsObserver>(1);
    RegisterDeath();
    // The units' death, animation and fighting live in areas of their own.
    RegisterAnimation();
    RegisterFighting();
    UnitActions::RegisterActionManager();
}

}  // namespace Game
