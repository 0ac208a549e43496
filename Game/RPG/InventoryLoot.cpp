/*
 * Turns the transferable items of a dead unit into loot lying in the world. For each one an entity
 * is spawned where the owner stands, marked and announced; if it has an inventory, it takes the
 * item over and the owner is notified. Throw then pushes the entity away. The owner's lists shrink
 * during the walk, which fixes the direction of the loop.
 */
#include "Game/RPG/InventoryLoot.h"

#include <cmath>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Physics.h"
#include "engine/entity/Spawn.h"

namespace Game {

namespace {

// An item of a dead unit lies in the world (the entity it was dropped as).
constexpr int EV_ITEM_DROPPED = 7000434;

// Notification 78 to the dead: an item was dropped; the item now at its place in the list, if any.
class ItemDroppedNotify : public xEntity::eNotify {
public:
    explicit ItemDroppedNotify(InventoryItem* i) : xEntity::eNotify(Death::NC_ITEM_DROPPED), item(i) {}
    InventoryItem* item;
};

// Throws a dropped item off: a random direction on the ground and a random push, upwards.
void Throw(xEntity::eEntity* dropped) {
    // Drawn in separate statements to fix their order; inside one argument list the compiler could
    // choose it, and the synchronised draws would land in different places.
    const uint32_t r1 = xRnd::randomizer->Next();
    const uint32_t r2 = xRnd::randomizer->Next();
    const uint32_t r3 = xRnd::randomizer->Next();
    const uint32_t r4 = xRnd::randomizer->Next();
    const float angle = static_cast<float>(r1 % 360u) * static_cast<float>(M_PI) / 180.0f;
    // Sideways each part lies between -10 and 9, upwards between 50 and 89, so the push always
    // lifts.
    const Vec3 force(static_cast<float>(static_cast<int>(r4 % 20u) - 10), static_cast<float>(static_cast<int>(r3 % 20u) - 10),
                     static_cast<float>(r2 % 40u + 50u));
    // One unit beside the entity's position at its own height: an angle of 90 degrees gives an
    // offset of about (1, 0, 0).
    const Vec3 point = dropped->Position() + Vec3(std::sin(angle), std::cos(angle), 0.0f);
    xEntity::xPhysics::ImpulsiveForce(dropped, point, force);
}

}  // namespace

void DropInventoryAsLoot(xEntity::eEntity* owner) {
    if (!owner) return;
    ZQInventory* inventory = ZQInventory::FromEntity(owner);
    if (!inventory) return;
    // Each list is walked from its end, so taking out item i leaves the indexes still to come
    // unchanged.
    for (int list = 0; list < ZQInventory::LISTS; ++list)
        for (int i = inventory->Count(list) - 1; i >= 0; --i) {
            InventoryItem* item = inventory->Item(list, i);
            if (!item->IsTransferable()) continue;
            xEntity::eEntity* dropped =
                xEntity::eSpawn(item->GetModelId()).Position(owner->Position()).Manager(owner->Manager());
            // The item stays with the owner, and as Throw is not reached, no random numbers are
            // drawn for it.
            if (!dropped) {
                xDebug::Warning(0, "Death/Death", __LINE__,
                                format("Материальный элемент инвентаря %1% имеет неправильную модельку %2%") %
                                    item->GetClassName() % item->GetModelId().Text());
                continue;
            }
            if (EntityClasses* classes = FindExtender<EntityClasses>(dropped)) classes->AddClass(eTag("loot"));
            eEvent(EV_ITEM_DROPPED, new UnitEventData(dropped)).Send();
            if (ZQInventory* taker = ZQInventory::FromEntity(dropped)) {
                taker->TransferItems(*inventory, item);
                // Looked up after the transfer: when the last of three items leaves, i is 2 and
                // the count 2, giving null; when a kept item followed, that one has moved to i.
                ItemDroppedNotify notify(i < inventory->Count(list) ? inventory->Item(list, i) : nullptr);
                notify.Send(owner);
            }
            Throw(dropped);
        }
}

}  // namespace Game
