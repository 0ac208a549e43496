#pragma once
// An elixir: drinking it (activating it) gives its perk to the owner's role-playing module, shows
// "use_elexir" at the owner's head and consumes it. Its type is one of nine kinds, named
// "wisdom" ... "regeneration"; a new elixir has type 9, which has no name.
//
// Saved form: {bottle_base {...bottle...}} {perk "haste"} {type "speed"}
#include "Game/InventoryItems/Bottle/Bottle.h"

namespace Game {

class Elixir : public Bottle {
public:
    static constexpr const char* CLASS_NAME = "Elixir";
    static constexpr int TYPE_COUNT = 9;

    // The index of a type name, -1 for any other name.
    static int TypeFromName(const string& name);
    // The name of a type, null out of range.
    static const char* TypeName(int type);
    // 11 + type for types 0 to 8; -1 for any other type (it has no purchase kind).
    static int PurchaseKindOfType(int type);

    string GetItemName() const override;
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 3; }
    int GetPurchaseKind() const override { return PurchaseKindOfType(m_type); }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Elixir>(*this); }
    void CopyFrom(const InventoryItem& other) override;
    virtual void CopyElixir(const Elixir& other);
    bool Describe(InventoryItemEntry& entry) const override;
    void EditProperties(eEventable*) override;
    // Drinks the elixir; the elixir is destroyed.
    void Activate() override { Drink(); }
    void Deactivate() override {}
    void Drink();
    // True while the owner's role-playing module lacks the elixir's perk.
    bool CanDrink() const;

    const eTag& GetPerk() const { return m_perk; }
    void SetPerk(const eTag& perk) { m_perk = perk; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

private:
    eTag m_perk;
    int m_type = TYPE_COUNT;
};

}  // namespace Game
