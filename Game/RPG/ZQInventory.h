#pragma once
// A unit's inventory (entity extender "zqinventory"): two lists of at most 80 items, one per
// inventory type (0 consumables and abilities, 1 equipment), in order of arrival. Adding an item
// applies its statistics, deleting it withdraws them; the running total is kept here and every
// change is handed on to the owner's role-playing module. Items loaded from a save or copied from
// the definition wait in a pending list until the unit spawns (notification 7); when the save
// held "effectorcash" their statistics are already in the module and are not applied again.
//
// Saved form:
//     {effectorcash {strength 2.0} ...}
//     {allitems {Armour {active 1} {effectorparams ...}} {HealthPotion ...}}
// A block naming a class the item factory does not know is reported on the console and skipped;
// so is an item that refuses what it read (IsRefused, reported by the item).
//
// After the items waiting at spawn are added, the first weapon (unless something already hangs at
// "p_weapon") and the first armour are activated. Artefacts are activated when the unit comes
// back to life (74) and deactivated when it is killed (76).
#include <functional>
#include <memory>
#include <vector>

#include "Game/Units/EffectorParams.h"
#include "Game/Units/EffectorParamsAccess.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class InventoryItem;

class ZQInventory : public xEntity::eExtender, public EffectorParamsAccess, public eEventable {
public:
    static constexpr const char* NAME = "zqinventory";
    static constexpr int LISTS = 2;
    static constexpr int CAPACITY = 80;
    // Sent to the owner with the item given up (DeleteFromInventory).
    static constexpr unsigned NC_ITEM_REMOVED = 90;
    // Sent to the receiving owner with the item about to be passed on (TransferItems).
    static constexpr unsigned NC_ITEM_TRANSFERRED = 80;

    ZQInventory();
    ~ZQInventory() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new ZQInventory; }

    static ZQInventory* FromEntity(const xEntity::eEntity* entity);

    // Takes the item and answers it, or answers null and leaves the item with the caller when it
    // is null or its list is full (both reported). The statistics are applied unless told not to.
    InventoryItem* AddItem(std::unique_ptr<InventoryItem> item, bool doNotApply = false);
    // Deactivates, removes (the later items move up), withdraws unless told not to, tells the
    // owner (90) and destroys the item. An item not held is reported and nothing changes.
    void DeleteFromInventory(InventoryItem* item, bool doNotApply = false);
    // The first item of that class in the list is destroyed and the last one takes its place; no
    // withdrawal. False when there is none.
    bool RemoveByClassName(int list, const string& className);
    // Takes the first item of the list the test accepts out of it (the last one takes its place)
    // and hands it over, not deactivated, not withdrawn; null when none is accepted.
    std::unique_ptr<InventoryItem> TakeFirst(int list, const std::function<bool(const InventoryItem&)>& accept);
    // With an item of the source: a clone of it is added here (applied) and the source deletes it
    // (withdrawn there). With null: every transferable item of the source is cloned here (applied)
    // and taken out of the source's list and destroyed, without withdrawal or notification. Each
    // item is announced to this owner first (80). An item that does not fit here stays with the
    // source; an item the source does not hold is reported and nothing moves.
    void TransferItems(ZQInventory& source, InventoryItem* item);
    // The first weapon, or armour, of the equipment list, or null.
    InventoryItem* GetWeapon() const;
    InventoryItem* GetArmour() const;

    int Count(int list) const { return static_cast<int>(m_items[list].size()); }
    InventoryItem* Item(int list, int i) const { return m_items[list][i].get(); }
    const EffectorParams& GetAccumulated() const { return m_accumulated; }
    int PendingCount() const { return static_cast<int>(m_pending.size()); }

    // Sums (products for the two factors) over the active items.
    float GetStrength() const override;
    float GetAgility() const override;
    float GetIntellect() const override;
    float GetStamina() const override;
    float GetMaxHealth() const override;
    float GetMaxMana() const override;
    float GetMovement() const override;
    float GetDPS(int kind) const override;
    float GetDefence(int kind) const override;
    float GetFrequencyFactor() const override;

    void HandleEvent(const eEvent& event) override;
    void OnNotify(xEntity::eNotify& notify) override;
    // Each item's page under "[<number>] <class name>", numbered over both lists; the functions
    // "AddItem" (by class name), "DeleteItem" (by number; not an active item, no withdrawal) and
    // "InventoryItemList" (to the console).
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    using Items = std::vector<std::unique_ptr<InventoryItem>>;
    // The sum (or the product) of a statistic over the active items.
    template <class Get>
    float Fold(bool product, Get get) const;
    void AddPendingItems();
    void EquipFirstWeaponAndArmour();
    // Activates (or deactivates) the artefacts of the equipment list.
    void SwitchArtefacts(bool on);
    void SetItemsOwner();
    // The editor's functions.
    void AddItemByClassName(const string& className);
    void DeleteItemAt(int index);
    void ListItems() const;
    void LoadItems(xIo::xSdl::eReader& reader);

    EffectorParams m_accumulated;
    Items m_items[LISTS];
    bool m_statsLoaded = false;
    Items m_pending;
};

// The entity's inventory; a missing one is reported as a definition error ("Cannot find
// 'Inventory' extender. Check '.def' file for errors") and thrown (Game::EMissingExtender).
ZQInventory* GetInventory(const xEntity::eEntity* entity);

}  // namespace Game
