/*
 * Makes artefacts from table records, places them in a unit's inventory and takes them out again,
 * keeping the owner's perks in step. Each function starts from the entity's inventory, except the
 * one that only creates the artefact.
 */
#include "Game/InventoryItems/ArtefactGifts.h"

#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/Death/Death.h"
#include "Game/RPG/ZQInventory.h"

namespace Game {

std::unique_ptr<Artefact> CreateArtefactByName(const string& name) {
    const ArtefactsDB* table = ArtefactsDB::Instance();
    std::unique_ptr<Artefact> artefact = Artefact::FromRecord(table ? table->Find(eTag(name)) : nullptr);
    artefact->SetPrice(TreasureKeeper::FromGold(10.0f));
    return artefact;
}

Artefact* GiveArtefactByName(const string& name, xEntity::eEntity* entity) {
    ZQInventory* inventory = ZQInventory::FromEntity(entity);
    if (!inventory) return nullptr;
    InventoryItem* added = inventory->AddItem(CreateArtefactByName(name));
    if (!added) return nullptr;
    // Follows AddItem because Activate does nothing for an artefact without an owner.
    added->Activate();
    return static_cast<Artefact*>(added);
}

bool RemoveArtefactByName(const string& name, xEntity::eEntity* entity) {
    ZQInventory* inventory = ZQInventory::FromEntity(entity);
    if (!inventory) return false;
    const eTag wanted(name);
    std::unique_ptr<InventoryItem> taken = inventory->TakeFirst(InventoryItem::EQUIPMENT, [&](const InventoryItem& item) {
        const auto* artefact = dynamic_cast<const Artefact*>(&item);
        return artefact && artefact->GetName() == wanted;
    });
    if (!taken) return false;
    // A perk is held once however many artefacts give it, so it goes only with the last of them;
    // a dead owner's artefacts were switched off when it died (and come back on with its life).
    const eTag perk = static_cast<const Artefact&>(*taken).GetPerk();
    // The taken artefact has left the list, so the loop sees only what remains. With two rings
    // that both give "haste", taking one finds the other and the perk stays; taking the second
    // finds none and the perk goes.
    bool stillGiven = false;
    for (int i = 0; i < inventory->Count(InventoryItem::EQUIPMENT) && !stillGiven; ++i) {
        // Equipment holds other kinds of items too, such as armour; the cast gives null for them
        // and they are passed over.
        const auto* other = dynamic_cast<const Artefact*>(inventory->Item(InventoryItem::EQUIPMENT, i));
        stillGiven = other && other->GetPerk() == perk;
    }
    if (!stillGiven && !IsDead(entity)) taken->Deactivate();
    return true;
}

bool RemoveItemByClassName(const string& className, xEntity::eEntity* entity) {
    ZQInventory* inventory = ZQInventory::FromEntity(entity);
    return inventory && inventory->RemoveByClassName(InventoryItem::EQUIPMENT, className);
}

}  // namespace Game
