/*
 * Forwards the dead entity to one process-wide function pointer; while that is null, the call does
 * nothing.
 */
#include "Game/Death/InventoryDropper.h"

namespace Game {

namespace {
InventoryDropper g_inventoryDropper = nullptr;
}  // namespace

void SetInventoryDropper(InventoryDropper dropper) { g_inventoryDropper = dropper; }

void DropInventoryOf(xEntity::eEntity* dead) {
    if (g_inventoryDropper) g_inventoryDropper(dead);
}

}  // namespace Game
