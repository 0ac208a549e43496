#pragma once
// The weapon vocabulary of units: "weapon_" (the weapon item's data-definition name), "p_weapon"
// and "p_weapon_ext" (the bones a unit's weapon hangs on). Made at load time by the units'
// registration.
#include "engine/core/Tag.h"

namespace Game {

const eTag& WeaponItemTag();
const eTag& WeaponPointTag();
const eTag& WeaponExtPointTag();
void CreateWeaponTags();

}  // namespace Game
