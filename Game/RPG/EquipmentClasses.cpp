#include "Game/RPG/EquipmentClasses.h"

namespace Game {

namespace {

// The tests of the named equipment classes, by EquipmentClass.
ItemClassTest& EquipmentClassTest(EquipmentClass kind) {
    static ItemClassTest tests[3] = {};
    return tests[static_cast<int>(kind)];
}

}  // namespace

void NameEquipmentClass(EquipmentClass kind, ItemClassTest test) { EquipmentClassTest(kind) = test; }

bool IsOfEquipmentClass(EquipmentClass kind, const InventoryItem* item) {
    const ItemClassTest test = EquipmentClassTest(kind);
    return item && test && test(item);
}

}  // namespace Game
