#pragma once
// What the delivering callbacks share: the console lines of a failed delivery, the spawn of the
// bought definition in the guild's world and the guild's kingdom passed on to what was delivered;
// for the goods a hero buys, the price an item keeps as its cost and the inventory it goes into.
#include <string>

#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class TreasureKeeper;
class ZQInventory;
}  // namespace Game

namespace Game::Trading {

class Commodity;

void DeliveryError(const std::string& text);
// The commodity's kind name ("" for none).
std::string KindNameOf(const Commodity* commodity);
// A new entity of the definition in the guild's world (the current scene's without a guild),
// holding the guild's kingdom when it spawns; null, with "Can't sell entity with Raw "<name>"",
// when nothing was spawned.
xEntity::eEntity* SpawnBought(const std::string& definition, const xEntity::eEntity* guild, const Vec3& position,
                              const Vec3* direction);
// Gives the entity the guild's kingdom when both have a nationality and the guild's names one.
void GiveGuildKingdom(const xEntity::eEntity* guild, xEntity::eEntity* entity);

// The commodity's price for no kingdom and no buyer: what a delivered item records as its cost.
TreasureKeeper GoodsPrice(const Commodity& commodity);
// The buyer's inventory; without one, the console is told that the goods cannot be delivered.
ZQInventory* BuyerInventory(const xEntity::eEntity& buyer, const char* goods);

}  // namespace Game::Trading
