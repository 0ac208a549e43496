/*
 * Carries out the delivery end of a purchase and reports to the console when it cannot.
 * SpawnBought creates the entity with its spawn held back, passes it through GiveGuildKingdom and
 * then releases it. GoodsPrice and BuyerInventory serve goods that end up in an inventory instead.
 * Failures come back as null after a console line, so callers must test the pointer.
 */
#include "Game/EntityTrading/DeliveryHelpers.h"

#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Scene.h"

namespace Game::Trading {

void DeliveryError(const std::string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }

// A null commodity and a kind without a name both end as "", because a std::string must not be
// built from a null pointer.
std::string KindNameOf(const Commodity* commodity) {
    const char* name = commodity ? CommodityTypeName(commodity->GetKind()) : nullptr;
    return name ? name : "";
}

xEntity::eEntity* SpawnBought(const std::string& definition, const xEntity::eEntity* guild, const Vec3& position,
                              const Vec3* direction) {
    xEntity::eEntity* spawned = nullptr;
    const xEntity::xRaw::eId id(definition);
    if (id.Valid() && id.Entity()) {
        xEntity::eSpawn spawn(id);
        // DisableSpawn keeps the entity from spawning while it is created; the explicit Spawn()
        // below does it once the kingdom is set.
        spawn.Manager(0).Position(position).DisableSpawn();
        if (direction) spawn.Direction(*direction);
        if (guild && guild->World()) spawn.World(guild->World());
        else if (xScene::eScene::the) spawn.World(&xScene::eScene::the->World());
        spawned = spawn.Entity();
        // Whatever watches entities arrive (the units observer files a hero under its kingdom)
        // must see the guild's kingdom already.
        if (spawned) {
            GiveGuildKingdom(guild, spawned);
            spawned->Spawn();
        }
    }
    // Reached for an invalid id, an id that names no entity and a creation that returned null, so
    // one message covers all three.
    if (!spawned) DeliveryError("Can't sell entity with Raw \"" + definition + "\"");
    return spawned;
}

void GiveGuildKingdom(const xEntity::eEntity* guild, xEntity::eEntity* entity) {
    const EntityNationality* from = EntityNationality::Find(guild);
    EntityNationality* to = EntityNationality::Find(entity);
    if (from && to && from->HasFatherland()) to->SetFatherland(from->GetFatherland());
}

TreasureKeeper GoodsPrice(const Commodity& commodity) {
    TreasureKeeper price;
    commodity.GetPrice(price, KingdomDescriptor(), nullptr);
    return price;
}

ZQInventory* BuyerInventory(const xEntity::eEntity& buyer, const char* goods) {
    ZQInventory* inventory = ZQInventory::FromEntity(&buyer);
    if (!inventory) DeliveryError(std::string("Can't deliver ") + goods + " to " + xEntity::Name(&buyer) + ": it has no inventory");
    return inventory;
}

}  // namespace Game::Trading
