/*
 * Binds the two potion classes to their value holder, effect and shop texts. Drinking goes to the
 * shared Potion::Drink, and each Describe fills the entry first and then lets
 * InventoryItem::Describe give the result.
 */
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"

namespace Game {

void HealthPotion::Drink() {
    // The message ends in "in " because Potion::Drink appends the owner's name and id.
    Potion::Drink<Health>("use_health_potion", "Potion activate error: can not find health in ");
}

bool HealthPotion::Describe(InventoryItemEntry& entry) const {
    DescribeAs(entry, CLASS_NAME, "img_sell_potion_health", "name{#health_potion_name} about{#health_potion_desc}", 2);
    return InventoryItem::Describe(entry);
}

void ManaPotion::Drink() {
    Potion::Drink<Mana>("use_mana_potion", "Potion activate error: can not find mana in ");
}

bool ManaPotion::Describe(InventoryItemEntry& entry) const {
    DescribeAs(entry, CLASS_NAME, "img_sell_potion_mana", "name{#mana_potion_name} about{#mana_potion_desc}", 3);
    return InventoryItem::Describe(entry);
}

}  // namespace Game
