#pragma once
// What armour and weapon commodities share: the item is a prototype of a collection of the scene
// (armour_collection, weapon_collection), whose price is the commodity's price - the cost
// parameter is kept and saved but prices nothing. An item that left its collection makes the
// commodity invalid; it is then priced at nothing, with "Can't get cost to <armour|weapon> <name>"
// on the console. Neither is a general good; both are enabled only while every shop offer of the
// invention they wait for is, and a test of availability that throws is logged and answers no.
#include "Game/EntityTrading/Commodities/CommodityItem.h"

namespace Game {
class InventoryItemsCollection;
class Cost;
}  // namespace Game

namespace Game::Trading {

class CommodityEquipment : public CommodityItem {
public:
    // The texts of a kind: "armour" and "Armour" in "Can't get cost to armour <name>" and
    // "Weapon commodity validation fail! Armour <name> not found!".
    struct Words {
        const char* costWord;
        const char* validationWord;
    };

    CommodityEquipment(const Layout& layout, const Words& words) : CommodityItem(layout), m_words(words) {}

    // The base's page first, the item, the production time (stored pages only), "Prerequesities";
    // no cost.
    void DDA_Handle() override;
    void GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity* buyer) const override;
    bool IsValid() const override;
    std::string GetValidationError() const override;
    bool IsGeneralGood() const override { return false; }
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const override;
    bool IsEnabled() const override { return Commodity::IsEnabled() && AllInventionCommoditiesEnabled(); }

protected:
    // The scene's collection of the kind, or null.
    virtual const InventoryItemsCollection* Collection() const = 0;
    // The price of the item of that name as the collection gives it, or null.
    virtual const Cost* CollectionPrice(const string& name) const = 0;

private:
    Words m_words;
};

}  // namespace Game::Trading
