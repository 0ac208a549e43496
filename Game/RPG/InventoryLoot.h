#pragma once
// Drops each transferable item of the dead entity's inventory, from the last: an entity of the
// item's model (class "loot", event 7000434) takes it over, the dead hears notification 78 with the
// item now at the dropped one's place, and the loot is thrown off the body (four synchronised
// draws). An item whose model can't be spawned is reported and kept. The death calls it through
// the dropper installed at registration (Game/Death/InventoryDropper.h).
namespace xEntity {
class eEntity;
}

namespace Game {

void DropInventoryAsLoot(xEntity::eEntity* dead);

}  // namespace Game
