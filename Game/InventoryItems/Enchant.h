#pragma once
// An enchantment a hero buys, carried among its equipment: a name and a perk from the enchant
// table, the enchant type (5 "enchant_help", 6 "enchant_buff", 7 "enchant_attack",
// 8 "enchant_static") and the price it was bought at. Applying it (Activate) puts an attack
// enchant's perk on the enchant list of the owner's first weapon and a static enchant's perk on the
// owner itself; removing it (Deactivate) takes the perk away again; the help and buff enchants do
// nothing. The item's active flag is neither read nor changed: the weapon and the role-playing
// module keep the applied state. Buying a new weapon throws away every enchant but the static ones.
//
// Saved form:
//     {base_inventory {...item...}} {cost {...}} {name "stunning_blow"} {perk "stun"}
//     {type "enchant_attack"}
// The keys are read in any order; a type that is no purchase-kind name is reported and the
// enchant is refused (the inventory leaves it out).
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Enchant : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Enchant";
    static constexpr int TYPE_HELP = 5;
    static constexpr int TYPE_BUFF = 6;
    static constexpr int TYPE_ATTACK = 7;
    static constexpr int TYPE_STATIC = 8;

    void Activate() override;
    void Deactivate() override;
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return m_name.str(); }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 4; }
    // The item base values, the price, the name, the perk and the type.
    void CopyFrom(const InventoryItem& other) override;
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Enchant>(*this); }
    // The name and the perk as texts.
    void EditProperties(eEventable* target) override;
    // "sell_<name>", 0 and 13, its icon and "name{#sell_<name>_name}about{#sell_<name>_desc}".
    bool Describe(InventoryItemEntry& entry) const override;
    bool IsRefused() const override { return m_refused; }

    const eTag& GetName() const { return m_name; }
    void SetName(const eTag& name) { m_name = name; }
    const eTag& GetPerk() const { return m_perk; }
    void SetPerk(const eTag& perk) { m_perk = perk; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    const TreasureKeeper& GetPrice() const { return m_price; }
    void SetPrice(const TreasureKeeper& price) { m_price = price; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

private:
    void Apply(bool on);

    Cost m_price;
    eTag m_name;
    eTag m_perk;
    int m_type = -1;
    bool m_refused = false;
};

}  // namespace Game
