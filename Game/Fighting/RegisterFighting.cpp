/*
 * Registers the property, item class, missiles and knock-back that unit fighting relies on, and
 * tells the inventory how to recognise a weapon.
 */
#include "Game/Fighting/RegisterFighting.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Fighting/SplashHitProperty.h"
#include "Game/Fighting/Weapon.h"
#include "Game/Fighting/Damage.h"
#include "Game/Fighting/Knockback.h"
#include "Game/RPG/EquipmentClasses.h"
#include "Game/Weapon/Missile.h"

namespace Game {

void RegisterFighting() {
    Utility::RegisterProperty<SplashHitProperty>();
    // Builds the function-local shared instance now, right after its property type is registered,
    // instead of at the first lookup.
    SplashHitProperty::SharedDefault();
    RegisterInventoryItem<Weapon>(Weapon::CLASS_NAME, "class Game::Weapon");
    // The inventory puts on the first weapon it carries.
    NameEquipmentClass(EquipmentClass::WEAPON, [](const InventoryItem* item) { return dynamic_cast<const Weapon*>(item) != nullptr; });
    LevelUpSpeed();
    RegisterMissiles();
    RegisterKnockback();
}

}  // namespace Game
