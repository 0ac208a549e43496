#pragma once
// The base of everything a unit carries in its inventory (weapons, abilities, armour, potions,
// artefacts, enchantments). An item owns the statistics it adds to its owner while it is applied;
// the inventory decides when it is applied and withdrawn, the item sends the changes as the stat
// events 7000199 ... 7000237 to the inventory, which hands them on to the role-playing module.
// Items are made by class name through InventoryItemFactory(); each concrete class registers its
// class name once with an InventoryItemCreator (RegisterInventoryItem).
//
// Saved form:
//     {owner 0x12} {active 1} {effectorparams {strength 2.0} ...} {editorname "sword"}
// An owner id that no entity has loads as no owner; "effectorparamsapplied" of old saves is
// skipped.
#include <memory>

#include "Game/Units/EffectorParams.h"
#include "Game/Utility/ICloneable.h"
#include "Game/Utility/ISDLSerialized.h"
#include "Game/Utility/ObjectFactory.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/dda/Server.h"
#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"

class eEventable;

namespace Game {

class ZQInventory;

// What an item shows of itself in the interface's item lists: a key or name, a rich-text
// description and an icon name, and two numbers the item classes fill.
struct InventoryItemEntry {
    string key;
    string description;
    string icon;
    int first = 0;
    int second = 0;
};

class InventoryItem : public EffectorParamsAccess,
                      public Utility::ISDLSerialized,
                      public Utility::ICloneable<InventoryItem>,
                      public xDda::eServer {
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
    // The model the item is shown with in the world; none (the shared empty id) by default.
    virtual const xEntity::xRaw::eId& GetModelId() const { return xEntity::xRaw::eId::Empty(); }
    virtual void OnAddedToInventory(xEntity::eEntity*) {}
    virtual void OnRemovedFromInventory(xEntity::eEntity*) {}
    virtual void SetOwner(xEntity::eEntity* owner) { m_owner.Set(owner); }
    const eTag& GetEditorName() const { return m_editorName; }
    void SetEditorName(const eTag& name) { m_editorName = name; }
    // The registered class name.
    virtual string GetClassName() const = 0;
    // The interface's category: 0 equipment, 1 potions, 2 artefacts, 3 elixirs, 4 enchantments,
    // 5 not listed.
    virtual int GetCategory() const = 0;
    // The item's editor page: its statistics (sub-level "EffectorParams"; while the item is active
    // their edits reach the owner's statistics through the owner inventory) and "active", which
    // activates or deactivates the item. `target` is the inventory showing the page; the base
    // does not use it.
    virtual void EditProperties(eEventable* target);
    // Fills the interface's entry; the classes fill the texts and end with this base, which
    // answers false (not shown) for an item without name or owner and otherwise links the
    // description to the item: "invent{<name>}entity{<owner's object id>}".
    virtual bool Describe(InventoryItemEntry& entry) const;
    // True for an item whose Load refused what it read (it reported why): the inventory leaves
    // it out.
    virtual bool IsRefused() const { return false; }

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
    // A new T with all of `source`'s values (T's CopyFrom on a default T): the Clone of a class.
    template <class T>
    static std::unique_ptr<InventoryItem> CloneAs(const T& source) {
        auto copy = std::make_unique<T>();
        copy->CopyFrom(source);
        return copy;
    }
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // CopyFrom the prototype of an item a save names (a weapon or an armour found again by name)
    // in place of the values loaded, the item staying as active as it was saved: a bought weapon
    // stays in the hand, and its statistics count once, in the inventory's saved total.
    void CopyFromPrototypeKeepingActive(const InventoryItem& prototype);

private:
    void SendStats(bool withdraw) const;

    EffectorParams m_params;
    eSoftLink<xEntity::eEntity> m_owner;
    bool m_active = false;
    eTag m_editorName;
};

// The creator of an item class: its name is the class name, it makes a default item.
template <class T>
using InventoryItemCreator = Utility::TrivialConstructorObjectCreator<T, InventoryItem>;

// The item classes by name ("Armour", "HealthPotion", ...). Registering a name twice throws
// EDublicateError.
Utility::ObjectFactory<InventoryItem, string>& InventoryItemFactory();

// The registered name that a saved block's name (the reader lower-cases names) stands for, or
// null.
const string* FindInventoryItemClass(const string& savedName);

// Registers T under its class name, once.
template <class T>
void RegisterInventoryItem(const string& name, const string& className) {
    if (!InventoryItemFactory().Has(name))
        InventoryItemFactory().Register(name, std::make_unique<InventoryItemCreator<T>>(className));
}

}  // namespace Game
