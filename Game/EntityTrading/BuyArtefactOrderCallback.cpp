#include "Game/EntityTrading/BuyArtefactOrderCallback.h"

#include "Game/EntityTrading/Commodities/CommodityArtefact.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/ArtefactGifts.h"
#include "Game/InventoryItems/ArtefactsDB.h"

namespace Game::Trading {

bool BuyArtefactOrderCallback::Deliver(xEntity::eEntity& buyer, const Commodity& commodity) {
    const eTag& name = static_cast<const CommodityArtefact&>(commodity).GetItemName();
    // A gift by name makes an empty artefact of a name the table lacks; a shop sells none.
    const ArtefactsDB* table = ArtefactsDB::Instance();
    if (!table || !table->Find(name)) return false;
    Artefact* artefact = GiveArtefactByName(name.str(), &buyer);
    if (!artefact) return false;
    artefact->SetPrice(GoodsPrice(commodity));
    return true;
}

}  // namespace Game::Trading
