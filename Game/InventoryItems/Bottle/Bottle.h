#pragma once
// The base of the bottles heroes buy in shops and carry among their consumables: health and mana
// potions, elixirs and the editor's bottle wraps. A bottle is drunk by activating it, which
// removes it from its owner's inventory (and so destroys it: nothing of it is used afterwards).
// Bottles also have a factory of their own (BottleFactory), which the bottle wraps use.
//
// Saved form: {inventory_base {...item...}} {cost "money" 20.0 ...}
#include <functional>
#include <string>

#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Bottle : public InventoryItem {
public:
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return CONSUMABLES; }
    int GetCategory() const override { return 1; }
    void EditProperties(eEventable*) override {}

    // The bottle's index in the purchase kinds of the hero-purchasing code.
    virtual int GetPurchaseKind() const { return 20; }
    // The item base values and the price.
    virtual void CopyBottle(const Bottle& other);

    const TreasureKeeper& GetPrice() const { return m_price; }
    void SetPrice(const TreasureKeeper& price) { m_price = price; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    // The saved form of a concrete bottle: {bottle_base {...this bottle...}} and then its own keys,
    // read in any order by `own` (which answers whether it took the key).
    void SaveBottleBase(xIo::xSdl::eWriter& writer) const;
    void LoadWithBottleBase(xIo::xSdl::eReader& reader, const std::function<bool(const std::string&)>& own);
    // Spawns the drinking effect on the owner's head (linked to the bone).
    void SpawnDrinkEffect(const char* effect) const;
    // Takes the bottle out of its owner's inventory, its statistics withdrawn: this destroys it.
    void RemoveFromOwner();

private:
    Cost m_price;
};

// The bottle classes by name: "HealthPotion", "ManaPotion", "Elixir".
Utility::ObjectFactory<Bottle, string>& BottleFactory();

}  // namespace Game
