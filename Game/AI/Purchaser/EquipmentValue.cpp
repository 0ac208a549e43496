/*
 * Turns a hero's present armour and weapon into gold amounts that Purchaser adds to the hero's
 * wealth. Armour is priced through the record of the hero's unit, by the armour's level; a weapon
 * is priced by its own model id, whoever carries it. A lookup that fails writes a console error
 * and still returns a number, so callers need no error path of their own.
 */
#include "Game/AI/Purchaser/EquipmentValue.h"

#include "Game/Fighting/Weapon.h"
#include "Game/InventoryItems/Armour.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/UnitDecour.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

namespace {

// Null covers a hero without inventory, an empty slot and an item of another class alike, since
// dynamic_cast of null gives null.
const Weapon* FirstWeaponOf(const xEntity::eEntity* hero) {
    const ZQInventory* inventory = ZQInventory::FromEntity(hero);
    return inventory ? dynamic_cast<const Weapon*>(inventory->GetWeapon()) : nullptr;
}

const Armour* FirstArmourOf(const xEntity::eEntity* hero) {
    const ZQInventory* inventory = ZQInventory::FromEntity(hero);
    return inventory ? dynamic_cast<const Armour*>(inventory->GetArmour()) : nullptr;
}

}  // namespace

float CurrentArmourValue(const xEntity::eEntity* hero) {
    const string& name = xEntity::Name(hero);
    const UnitDecour::UnitInfo* record = UnitDecour::Instance().FindUnitInfo(eTag(name));
    if (!record) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Units info not found: unit_decor.xml [" << name << "]." << xConsole::endl;
        // Negative, unlike the 0 for no armour, so that CurrentShares can recognise a missing
        // record and leave it out of the wealth.
        return -1.0f;
    }
    if (const Armour* armour = FirstArmourOf(hero)) {
        const auto grade = record->armour.find(armour->GetLevel());
        if (grade != record->armour.end()) return grade->second.cost.Get(TreasureKeeper::MONEY);
        xConsole::eWriter(xConsole::MODE_ERROR) << "Armour info not found: unit_decor.xml [" << name << "]." << xConsole::endl;
    }
    xConsole::eWriter(xConsole::MODE_ERROR) << "Current armour not found <\"" << name << "\", id " << hero->ActorId() << ">."
                                            << xConsole::endl;
    return 0.0f;
}

float CurrentWeaponValue(const xEntity::eEntity* hero) {
    const string& name = xEntity::Name(hero);
    if (const Weapon* weapon = FirstWeaponOf(hero)) {
        if (const UnitDecour::ItemEntry* info = UnitDecour::Instance().FindWeaponInfo(eTag(weapon->GetModelId().Text())))
            return info->cost.Get(TreasureKeeper::MONEY);
        xConsole::eWriter(xConsole::MODE_ERROR) << "Weapon info [" << weapon->GetModelId().Text() << "] not found: unit_decor.xml [" << name
                                                << "]." << xConsole::endl;
    }
    xConsole::eWriter(xConsole::MODE_ERROR) << "Current weapon not found [\"" << name << "\", id " << hero->ActorId() << "]."
                                            << xConsole::endl;
    return 0.0f;
}

}  // namespace Game::AI
