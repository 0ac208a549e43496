/*
 * Builds each weapon tag once, on the first call of its function, and hands out the same object by
 * reference afterwards; CreateWeaponTags makes all three exist before anything else asks for them.
 */
#include "Game/Units/WeaponTags.h"

namespace Game {

const eTag& WeaponItemTag() {
    static const eTag tag("weapon_");
    return tag;
}

const eTag& WeaponPointTag() {
    static const eTag tag("p_weapon");
    return tag;
}

const eTag& WeaponExtPointTag() {
    static const eTag tag("p_weapon_ext");
    return tag;
}

void CreateWeaponTags() {
    WeaponItemTag();
    WeaponPointTag();
    WeaponExtPointTag();
}

}  // namespace Game
