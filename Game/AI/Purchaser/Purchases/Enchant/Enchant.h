#pragma once
// An enchantment a hero buys, carried among its equipment and named by what it enchants: a name
// and a perk from the enchant table, the enchant type (5 "enchant_help", 6 "enchant_buff",
// 7 "enchant_attack", 8 "enchant_static") and the price it was bought at. The enchant purchase
// fills these; buying a new weapon throws away every enchant but the static ones. So far
// activation does nothing and only the item base is saved: what applying an enchant does and its
// saved form come with the heroes' purchases.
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

    void Activate() override {}
    void Deactivate() override {}
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return m_name.str(); }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 4; }
    // The item base values, the price, the name, the perk and the type.
    void CopyFrom(const InventoryItem& other) override {
        InventoryItem::CopyFrom(other);
        if (const auto* enchant = dynamic_cast<const Enchant*>(&other)) {
            m_price = enchant->m_price;
            m_name = enchant->m_name;
            m_perk = enchant->m_perk;
            m_type = enchant->m_type;
        }
    }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Enchant>(*this); }

    const eTag& GetName() const { return m_name; }
    void SetName(const eTag& name) { m_name = name; }
    const eTag& GetPerk() const { return m_perk; }
    void SetPerk(const eTag& perk) { m_perk = perk; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    const TreasureKeeper& GetPrice() const { return m_price; }
    void SetPrice(const TreasureKeeper& price) { m_price = price; }

private:
    Cost m_price;
    eTag m_name;
    eTag m_perk;
    int m_type = -1;
};

}  // namespace Game
