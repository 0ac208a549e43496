#include "Game/InventoryItems/ArtefactGifts.h"

#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/ArtefactsDB.h"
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
    added->Activate();
    return static_cast<Artefact*>(added);
}

bool RemoveItemByClassName(const string& className, xEntity::eEntity* entity) {
    ZQInventory* inventory = ZQInventory::FromEntity(entity);
    return inventory && inventory->RemoveByClassName(InventoryItem::EQUIPMENT, className);
}

}  // namespace Game
