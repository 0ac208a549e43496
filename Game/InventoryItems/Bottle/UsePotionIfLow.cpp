// Drinking a potion when health or mana runs low: the two extenders share the rule and differ in
// the potion class and the tunable.
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"

namespace Game {

namespace {

// Returns true only when a potion was found and its Drink called.
template <class Holder, class PotionClass>
bool DrinkIfLow(xEntity::eEntity* entity, float minPercent) {
    const Holder* holder = entity ? xEntity::Extender<Holder>(entity) : nullptr;
    // The maximum is tested before the division. With a limit of 30, 50 of 200 is 25 percent and
    // goes on; a value exactly at the limit does not.
    if (!holder || holder->GetMax() <= 0.0f || !(holder->GetValue() / holder->GetMax() * 100.0f < minPercent))
        return false;
    const ZQInventory* inventory = ZQInventory::FromEntity(entity);
    if (!inventory) return false;
    // The first potion of the class in inventory order is taken, whatever its effect; other
    // consumables fail the cast.
    for (int i = 0; i < inventory->Count(InventoryItem::CONSUMABLES); ++i)
        if (auto* potion = dynamic_cast<PotionClass*>(inventory->Item(InventoryItem::CONSUMABLES, i))) {
            // Drinking takes the potion out of the list being walked and destroys it, so the loop
            // must end here.
            potion->Drink();
            return true;
        }
    return false;
}

}  // namespace

// In percent of the maximum, the scale DrinkIfLow compares in.
float Health::MinPercent() { return xSet::RegisterFloat(MIN_PERCENT, 30.0f); }
float Mana::MinPercent() { return xSet::RegisterFloat(MIN_PERCENT, 30.0f); }

bool Health::UsePotionIfLow(xEntity::eEntity* entity) {
    return DrinkIfLow<Health, HealthPotion>(entity, MinPercent());
}

bool Mana::UsePotionIfLow(xEntity::eEntity* entity) { return DrinkIfLow<Mana, ManaPotion>(entity, MinPercent()); }

}  // namespace Game
