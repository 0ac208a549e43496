#pragma once
// What the dead drop is their role-playing inventory's transferable items (Death::DropInventory).
// The inventory is its own area's, which installs the dropper when it registers; until then the
// dead drop nothing.
namespace xEntity {
class eEntity;
}

namespace Game {

using InventoryDropper = void (*)(xEntity::eEntity* dead);
// Replaces the dropper installed before.
void SetInventoryDropper(InventoryDropper dropper);
void DropInventoryOf(xEntity::eEntity* dead);

}  // namespace Game
