#pragma once
// The base of everything a unit carries in its inventory (weapons, abilities, armour, potions,
// artefacts, enchantments). An item owns the statistics it adds to its owner while it is applied;
// the inventory decides when it is applied and withdrawn, the item sends the changes as the stat
// events 7000199 ... 7000237 to the inventory, which hands them on to the role-playing module.
// Items are made by class name through InventoryItemFactory().
//
// Saved form:
//     {owner 0x12} {active 1} {effectorparams {strength 2.0} ...} {editorname "sword"}
// An owner id that no entity has loads as no owner; "effectorparamsapplied" of old saves is
// skipped.
#include <memory>

#include "Game/Units/EffectorParams.h"
#include "Game/Utility/ISDLSerialized.h"
#include "Game/Utility/ObjectFactory.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"

namespace Game {

class ZQInventory;

class InventoryItem : public EffectorParamsAccess, public Utility::ISDLSerialized {
public:
    static constexpr int CONSUMABLES = 0;
    static constexpr int EQUIPMENT = 1;

    InventoryItem() = default;
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;
    ~InventoryItem() override = default;

    float GetStrength() const override { return m_params.GetStrength(); }
    float GetAgility() const override { return m_params.GetAgility(); }
    float GetIntellect() const override { return m_params.GetIntellect(); }
    float GetStamina() const override { return m_params.GetStamina(); }
    float GetMaxHealth() const override { return m_params.GetMaxHealth(); }
    float GetMaxMana() const override { return m_params.GetMaxMana(); }
    float GetMovement() const override { return m_params.GetMovement(); }
    float GetDPS(int kind) const override { return m_params.GetDPS(kind); }
    float GetDefence(int kind) const override { return m_params.GetDefence(kind); }
    float GetFrequencyFactor() const override { return m_params.GetFrequencyFactor(); }

    // Repeated calls run no hook.
    virtual void Activate();
    virtual void Deactivate();
    virtual bool IsTransferable() const = 0;
    // The inventory list that holds the item: CONSUMABLES or EQUIPMENT.
    virtual int GetInventoryType() const = 0;
    // Inactive afterwards; takes the other's owner and statistics, not its editor name.
    virtual void CopyFrom(const InventoryItem& other);
    virtual string GetItemName() const = 0;
    virtual void OnAddedToInventory(xEntity::eEntity*) {}
    virtual void OnRemovedFromInventory(xEntity::eEntity*) {}
    virtual void SetOwner(xEntity::eEntity* owner) { m_owner.Set(owner); }
    const eTag& GetEditorName() const { return m_editorName; }
    void SetEditorName(const eTag& name) { m_editorName = name; }
    // The registered class name.
    virtual string GetClassName() const = 0;
    virtual int GetCategory() const = 0;
    // A new item of the same class with all of this one's values.
    virtual std::unique_ptr<InventoryItem> Clone() const = 0;

    bool IsActive() const { return m_active; }
    xEntity::eEntity* GetOwner() const { return m_owner.Get(); }
    EffectorParams& Params() { return m_params; }
    const EffectorParams& Params() const { return m_params; }
    // The owner's inventory, or null.
    ZQInventory* GetOwnerInventory() const;
    // Sends each statistic that is not 0 to the owner's inventory: the value, or when withdrawing
    // its negation (the reciprocal for movement and the frequency factor).
    void ApplyToInventory() const { SendStats(false); }
    void WithdrawFromInventory() const { SendStats(true); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

private:
    void SendStats(bool withdraw) const;

    EffectorParams m_params;
    eSoftLink<xEntity::eEntity> m_owner;
    bool m_active = false;
    eTag m_editorName;
};

// The item classes by name ("Armour", "HealthPotion", ...). Registering a name twice throws
// EDublicateError.
Utility::ObjectFactory<InventoryItem>& InventoryItemFactory();

// The registered name that a saved block's name (the reader lower-cases names) stands for, or
// null.
const string* FindInventoryItemClass(const string& savedName);

// Registers T under its class name, once.
template <class T>
void RegisterInventoryItem(const string& name, const string& className) {
    if (!InventoryItemFactory().Has(name)) InventoryItemFactory().Register<T>(name, className);
}

}  // namespace Game
