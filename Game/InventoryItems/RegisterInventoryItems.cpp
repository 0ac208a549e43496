/*
 * Enters the item classes in the tables that create them by name, and ties them to the systems
 * that ask what kind an item is. RegisterInventoryItems fills the item factory, gives the unit
 * decoration table its armour reader, names the tests for armour and artefacts, fills the bottle
 * factory and adds the console commands and editors. RegisterItemCollections is a separate step
 * for the scene extenders, since it has its own moment in the host's start-up.
 */
#include "Game/InventoryItems/RegisterInventoryItems.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/InventoryItems/Armour.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/Editors/InventoryItemsEditor.h"
#include "Game/InventoryItems/ItemCommands.h"
#include "Game/RPG/EquipmentClasses.h"
#include "Game/Units/UnitDecour.h"

namespace Game {

namespace {

// Has is asked first, so a repeated call leaves the creator already stored under the name in
// place.
template <class T>
void RegisterBottle(const char* name, const char* className) {
    if (!BottleFactory().Has(name))
        BottleFactory().Register(name, std::make_unique<Utility::TrivialConstructorObjectCreator<T, Bottle>>(className));
}

}  // namespace

void RegisterInventoryItems() {
    RegisterInventoryItem<Armour>(Armour::CLASS_NAME, "class Game::Armour");
    // The unit decoration table makes its armour prototypes of this class.
    UnitDecour::SetArmourReader([](InventoryItem& item, const TXML::Node& element) {
        // The cast to a pointer gives null for an item of another class: nothing is loaded then,
        // and the false result tells the caller that the element was not read.
        auto* armour = dynamic_cast<Armour*>(&item);
        if (armour) armour->LoadDefinition(element);
        return armour != nullptr;
    });
    RegisterInventoryItem<HealthPotion>(HealthPotion::CLASS_NAME, "class Game::HealthPotion");
    RegisterInventoryItem<ManaPotion>(ManaPotion::CLASS_NAME, "class Game::ManaPotion");
    RegisterInventoryItem<Elixir>(Elixir::CLASS_NAME, "class Game::Elixir");
    RegisterInventoryItem<Artefact>(Artefact::CLASS_NAME, "class Game::Artefact");
    // The inventory puts on the first armour and switches the artefacts with the unit's items.
    NameEquipmentClass(EquipmentClass::ARMOUR, [](const InventoryItem* item) { return dynamic_cast<const Armour*>(item) != nullptr; });
    // The test is a dynamic_cast, so a class derived from Artefact counts as an artefact too.
    NameEquipmentClass(EquipmentClass::ARTEFACT,
                       [](const InventoryItem* item) { return dynamic_cast<const Artefact*>(item) != nullptr; });
    // The two potions and the elixir stand in both factories under the same names: above as
    // inventory items, here as bottles. A new bottle class needs both entries.
    RegisterBottle<HealthPotion>(HealthPotion::CLASS_NAME, "class Game::HealthPotion");
    RegisterBottle<ManaPotion>(ManaPotion::CLASS_NAME, "class Game::ManaPotion");
    RegisterBottle<Elixir>(Elixir::CLASS_NAME, "class Game::Elixir");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqEnumAllArtefacts>("zqEnumAllArtefacts");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqEnumElixirs>("zqEnumElixirs");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqTestWeaponCost>("zqTestWeaponCost");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqWeaponEditor>("zqWeaponEditor");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqBottleEditor>("zqBottleEditor");
    RegisterItemEditors();
}

void RegisterItemCollections() {
    Utility::RegisterSceneExtender<WeaponCollection>(1);
    Utility::RegisterSceneExtender<ArmourCollection>(1);
    Utility::RegisterSceneExtender<BottlesCollection>(1);
}

}  // namespace Game
