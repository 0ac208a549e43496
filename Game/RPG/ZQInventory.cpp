/*
 * Holds a unit's items in two owning lists and keeps a running total of their statistics. Items
 * read from a save wait in the pending list until the spawn notification passes them through
 * AddItem, after which the first weapon and armour are equipped. Statistic changes arrive as
 * events in HandleEvent, which updates m_accumulated with the role-playing module as the next
 * receiver. The statistic getters do not read that total: they recompute from the active items.
 * Raw item pointers handed out stay valid only until the item is deleted, taken out or
 * transferred.
 */
#include "Game/RPG/ZQInventory.h"

#include <algorithm>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/RPG/EquipmentClasses.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/UnitControl.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Type.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "RPG/ZQInventory";
constexpr unsigned NC_ITEMS_ON = 74;
constexpr unsigned NC_ITEMS_OFF = 76;

// The constructor subscribes to exactly these events. A statistic added here also needs its case
// in HandleEvent, or its changes fall into the default branch and never reach the total.
constexpr int STAT_EVENTS[] = {EffectorParams::EV_STRENGTH,   EffectorParams::EV_AGILITY,
                               EffectorParams::EV_INTELLECT,  EffectorParams::EV_STAMINA,
                               EffectorParams::EV_MAX_HEALTH, EffectorParams::EV_MAX_MANA,
                               EffectorParams::EV_MOVEMENT,   EffectorParams::EV_DPS,
                               EffectorParams::EV_DEFENCE,    EffectorParams::EV_FREQUENCY_FACTOR};

}  // namespace

// The item carried with the notifications 90 (given up) and 80 (about to be passed on).
class ItemNotify : public xEntity::eNotify {
public:
    // The item is only borrowed. With notification 90 it is destroyed soon after the send, so a
    // receiver must not keep the pointer.
    ItemNotify(unsigned code, InventoryItem* i) : xEntity::eNotify(code), item(i) {}
    InventoryItem* item;
};

namespace {

// An inventory with no owner yet can still change its items; there is simply nobody to tell.
void Tell(xEntity::eEntity* owner, unsigned code, InventoryItem* item) {
    if (!owner) return;
    ItemNotify notify(code, item);
    notify.Send(owner);
}

// The first item of the named class in the list, or null.
template <class Items>
InventoryItem* FirstOfClass(EquipmentClass kind, const Items& items) {
    // Lists are searched from the front, so with several items of a class the position in the list
    // decides which one counts as the unit's weapon or armour.
    for (const auto& item : items)
        if (IsOfEquipmentClass(kind, item.get())) return item.get();
    return nullptr;
}

}  // namespace

ZQInventory* GetInventory(const xEntity::eEntity* entity) {
    return RequireExtender<ZQInventory>(entity, SOURCE, __LINE__, MissingExtenderText("Inventory"));
}

ZQInventory::ZQInventory() {
    for (int id : STAT_EVENTS) SetHandler(id, true);
    // Room for the full capacity is reserved once, so adding up to 80 items never reallocates a
    // list.
    for (Items& list : m_items) list.reserve(CAPACITY);
}

ZQInventory::~ZQInventory() = default;

ZQInventory* ZQInventory::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<ZQInventory>(entity); }

// The list is chosen by type: equipment goes to list 1, everything else to list 0. The parameter
// owns the item, so one refused because its list is full is destroyed on return; a caller that
// must not lose the item passes a clone, as TransferItems does.
InventoryItem* ZQInventory::AddItem(std::unique_ptr<InventoryItem> item, bool doNotApply) {
    if (!item) {
        xDebug::Error(SOURCE, __LINE__,
                      format("%1% - %2%: expression failed: item != NULL") % Utility::EntityToString(Owner()) %
                          "Trying add invalid item.");
        return nullptr;
    }
    Items& list = m_items[item->GetInventoryType() == InventoryItem::EQUIPMENT ? 1 : 0];
    // The limit holds for each list separately: 80 consumables leave the equipment list free. The
    // 81st item of a list is refused before anything is changed.
    if (static_cast<int>(list.size()) >= CAPACITY) {
        xDebug::Error(SOURCE, __LINE__,
                      format("%1% - %2%: expression failed: allItems[item->GetInventoryType()].capacity() > "
                             "allItems[item->GetInventoryType()].size()") %
                          Utility::EntityToString(Owner()) %
                          (format("Add item to inventory failed. Too much items (%1%) in inventory, max %2%.") %
                           (CAPACITY + 1) % CAPACITY)
                              .str());
        return nullptr;
    }
    // The plain pointer is taken before the move, because the parameter is null afterwards.
    InventoryItem* added = item.get();
    list.push_back(std::move(item));
    // The owner is set before the statistics are applied and before the item hears that it was
    // added, so both calls find it in place.
    added->SetOwner(Owner());
    if (!doNotApply) added->ApplyToInventory();
    added->OnAddedToInventory(Owner());
    return added;
}

void ZQInventory::DeleteFromInventory(InventoryItem* item, bool doNotApply) {
    if (!item) return;
    Items& list = m_items[item->GetInventoryType() == InventoryItem::EQUIPMENT ? 1 : 0];
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == item; });
    if (found == list.end()) {
        xDebug::Error(SOURCE, __LINE__, "ZQInventory::DeleteFromInventory: trying to delete item not from this inventory");
        return;
    }
    // Deactivation comes first, while the item is still in the list. It then moves into a local
    // owner, which keeps it alive through the removal call, the withdrawal and the notification;
    // erasing the list entry directly would destroy it before those three steps. It dies when the
    // function returns.
    item->Deactivate();
    std::unique_ptr<InventoryItem> owned = std::move(*found);
    list.erase(found);
    item->OnRemovedFromInventory(Owner());
    if (!doNotApply) item->WithdrawFromInventory();
    Tell(Owner(), NC_ITEM_REMOVED, item);
}

// A transfer never moves the object itself: the receiver gets a clone, and the original goes only
// after AddItem has accepted that clone. A full receiving list therefore costs the source nothing,
// although the announcement has already been sent by then. The announced item is the original, not
// the clone. Passing an inventory to itself does nothing.
void ZQInventory::TransferItems(ZQInventory& source, InventoryItem* item) {
    if (&source == this) return;
    if (item) {
        const Items& list = source.m_items[item->GetInventoryType() == InventoryItem::EQUIPMENT ? 1 : 0];
        if (std::none_of(list.begin(), list.end(), [&](const auto& held) { return held.get() == item; })) {
            xDebug::Error(SOURCE, __LINE__, "ZQInventory::TransferItems: trying to take an item the source does not hold");
            return;
        }
        Tell(Owner(), NC_ITEM_TRANSFERRED, item);
        if (AddItem(item->Clone())) source.DeleteFromInventory(item);
        return;
    }
    for (Items& list : source.m_items) {
        // The iterator advances only past items that stay; after an erase it already stands on the
        // next one. From A, B, C with only B not transferable, A is erased, B is skipped and C is
        // erased, leaving B. AddItem touches only the receiver's lists, so the iterator stays
        // valid.
        for (auto it = list.begin(); it != list.end();) {
            InventoryItem* candidate = it->get();
            if (!candidate->IsTransferable()) {
                ++it;
                continue;
            }
            Tell(Owner(), NC_ITEM_TRANSFERRED, candidate);
            if (AddItem(candidate->Clone())) it = list.erase(it);
            else ++it;
        }
    }
}

InventoryItem* ZQInventory::GetWeapon() const { return FirstOfClass(EquipmentClass::WEAPON, m_items[1]); }
InventoryItem* ZQInventory::GetArmour() const { return FirstOfClass(EquipmentClass::ARMOUR, m_items[1]); }

bool ZQInventory::RemoveByClassName(int list, const string& className) {
    // The item handed back by TakeFirst is a temporary here, so it is destroyed as soon as the
    // comparison with null is done.
    return TakeFirst(list, [&](const InventoryItem& item) { return item.GetClassName() == className; }) != nullptr;
}

std::unique_ptr<InventoryItem> ZQInventory::TakeFirst(int list, const std::function<bool(const InventoryItem&)>& accept) {
    if (list < 0 || list >= LISTS) return nullptr;
    Items& items = m_items[list];
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return accept(*item); });
    if (found == items.end()) return nullptr;
    // The gap is filled with the last item instead of shifting the rest, so order is not kept:
    // taking B from A, B, C, D leaves A, D, C. This can change which weapon or armour is found
    // first. If the taken item is itself the last, its emptied entry is assigned to itself and
    // then dropped.
    std::unique_ptr<InventoryItem> taken = std::move(*found);
    *found = std::move(items.back());
    items.pop_back();
    return taken;
}

template <class Get>
float ZQInventory::Fold(bool product, Get get) const {
    // The start value is the neutral one, so with no active item a sum is 0 and a factor is 1.
    // Active items with 2 and 3 strength give 5, while movement factors 1.5 and 0.5 give 0.75.
    float total = product ? 1.0f : 0.0f;
    for (const Items& list : m_items)
        for (const auto& item : list)
            if (item->IsActive()) total = product ? total * get(*item) : total + get(*item);
    return total;
}

float ZQInventory::GetStrength() const { return Fold(false, [](const InventoryItem& i) { return i.GetStrength(); }); }
float ZQInventory::GetAgility() const { return Fold(false, [](const InventoryItem& i) { return i.GetAgility(); }); }
float ZQInventory::GetIntellect() const { return Fold(false, [](const InventoryItem& i) { return i.GetIntellect(); }); }
float ZQInventory::GetStamina() const { return Fold(false, [](const InventoryItem& i) { return i.GetStamina(); }); }
float ZQInventory::GetMaxHealth() const { return Fold(false, [](const InventoryItem& i) { return i.GetMaxHealth(); }); }
float ZQInventory::GetMaxMana() const { return Fold(false, [](const InventoryItem& i) { return i.GetMaxMana(); }); }
// Movement is a factor, so items multiply; a sum would turn two neutral items of 1 into double
// speed.
float ZQInventory::GetMovement() const { return Fold(true, [](const InventoryItem& i) { return i.GetMovement(); }); }
float ZQInventory::GetDPS(int k) const { return Fold(false, [k](const InventoryItem& i) { return i.GetDPS(k); }); }
float ZQInventory::GetDefence(int k) const { return Fold(false, [k](const InventoryItem& i) { return i.GetDefence(k); }); }
float ZQInventory::GetFrequencyFactor() const {
    return Fold(true, [](const InventoryItem& i) { return i.GetFrequencyFactor(); });
}

// The event carries a change, not a new value. Additive statistics add it, so 5 strength with a
// change of -2 becomes 3. Movement and frequency multiply by it, so a factor of 1.25 is undone by
// 0.8, while a factor of 0 cannot be undone by any later one. The kind matters only for damage and
// defence. Events without statistic data are ignored.
void ZQInventory::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<StatChangedEventData>();
    if (!data) return;
    eEventable* module = RPGModule::Find(Owner());
    const float c = data->change;
    const int k = data->kind;
    EffectorParams& a = m_accumulated;
    switch (event.Id()) {
        case EffectorParams::EV_STRENGTH: a.SetStrength(a.GetStrength() + c, module, true); break;
        case EffectorParams::EV_AGILITY: a.SetAgility(a.GetAgility() + c, module, true); break;
        case EffectorParams::EV_INTELLECT: a.SetIntellect(a.GetIntellect() + c, module, true); break;
        case EffectorParams::EV_STAMINA: a.SetStamina(a.GetStamina() + c, module, true); break;
        case EffectorParams::EV_MAX_HEALTH: a.SetMaxHealth(a.GetMaxHealth() + c, module, true); break;
        case EffectorParams::EV_MAX_MANA: a.SetMaxMana(a.GetMaxMana() + c, module, true); break;
        case EffectorParams::EV_MOVEMENT: a.SetMovement(a.GetMovement() * c, module, true); break;
        case EffectorParams::EV_DPS: a.SetDPS(a.GetDPS(k) + c, k, module, true); break;
        case EffectorParams::EV_DEFENCE: a.SetDefence(a.GetDefence(k) + c, k, module, true); break;
        case EffectorParams::EV_FREQUENCY_FACTOR:
            a.SetFrequencyFactor(a.GetFrequencyFactor() * c, module, true);
            break;
        default: break;
    }
}

// The waiting items are moved to a local list first, so a repeated spawn notification finds none
// left to add. When the save brought its total, the items are added without applying: a saved
// strength of 2 from an item worth 2 would otherwise become 4. Equipping runs even if nothing was
// waiting.
void ZQInventory::AddPendingItems() {
    Items pending = std::move(m_pending);
    m_pending.clear();
    for (auto& item : pending) {
        // An item that does not fit stays with the pending list's remains and is destroyed.
        AddItem(std::move(item), m_statsLoaded);
    }
    EquipFirstWeaponAndArmour();
}

// A unit without the attachments extender gets neither weapon nor armour activated. The check for
// an occupied hand concerns the weapon alone.
void ZQInventory::EquipFirstWeaponAndArmour() {
    const ItemsAttachment* attachments = Owner() ? ItemsAttachment::Find(Owner()) : nullptr;
    if (!attachments) return;
    // A weapon already in the unit's hand (from its definition or a save) stays there.
    if (!attachments->HasAttachmentAt(eTag("p_weapon")))
        if (InventoryItem* weapon = GetWeapon()) weapon->Activate();
    if (InventoryItem* armour = GetArmour()) armour->Activate();
}

// The loop walks the equipment list itself, so activating or deactivating an artefact must not add
// or remove equipment.
void ZQInventory::SwitchArtefacts(bool on) {
    for (const auto& item : m_items[1]) {
        if (!IsOfEquipmentClass(EquipmentClass::ARTEFACT, item.get())) continue;
        if (on) item->Activate();
        else item->Deactivate();
    }
}

// Clones made by MakeInstance enter the lists without AddItem, so they receive their owner here,
// once the extender is attached. Pending items get theirs when AddItem takes them.
void ZQInventory::SetItemsOwner() {
    for (Items& list : m_items)
        for (auto& item : list) item->SetOwner(Owner());
}

void ZQInventory::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        // Attaching replays the spawn and then switches artefacts off and on. Spawn has to precede
        // the switch, since only then are the waiting artefacts in the list; off before on leaves
        // them active at the end.
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(NC_ITEMS_OFF);
            Notify(NC_ITEMS_ON);
            break;
        case xEntity::NC_AfterAttach::ID: SetItemsOwner(); break;
        case xEntity::NC_Spawn::ID: AddPendingItems(); break;
        case NC_ITEMS_ON: SwitchArtefacts(true); break;
        case NC_ITEMS_OFF: SwitchArtefacts(false); break;
        default: break;
    }
    xEntity::eExtender::OnNotify(notify);
}

void ZQInventory::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    int number = 0;
    for (const Items& list : m_items)
        for (const auto& item : list) {
            if (xDda::SublevelBegin((format("[%1%] %2%") % number % item->GetClassName()).str())) {
                item->EditProperties(this);
                xDda::SublevelEnd();
            }
            // The number also advances for pages that are closed and runs on into the second list,
            // so it is the index DeleteItem expects. With 3 consumables the first piece of
            // equipment is 3.
            ++number;
        }
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("AddItem", xDda::Type<void>()); function) {
        string className;
        if (Utility::DDAParamString("Item", &className)) Utility::DDAReadString(&className);
        if (Utility::DDAFunctionPopContext() && UnitPageEditAllowed(Owner(), "AddItem")) AddItemByClassName(className);
    }
    if (Utility::DDAFunction function("DeleteItem", xDda::Type<void>()); function) {
        // Without an entered index the -1 remains, which DeleteItemAt reports as not found.
        int index = -1;
        if (Utility::DDAParamInt("Item index", &index)) Utility::DDAReadInt(&index);
        if (Utility::DDAFunctionPopContext() && UnitPageEditAllowed(Owner(), "DeleteItem")) DeleteItemAt(index);
    }
    if (Utility::DDAFunction function("InventoryItemList", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) ListItems();
    }
}

void ZQInventory::AddItemByClassName(const string& className) {
    if (!InventoryItemFactory().Has(className)) {
        xDebug::Warning(0, SOURCE, __LINE__, "Can't add inventory item: item " + className + " not found!");
        return;
    }
    AddItem(InventoryItemFactory().Create(className));
}

// The index is reduced by the size of each list passed: with 3 consumables, index 4 becomes
// position 1 of the equipment. A negative index only gets smaller and matches nothing. The warning
// names the original index, not the reduced one.
void ZQInventory::DeleteItemAt(int index) {
    int position = index;
    for (Items& list : m_items) {
        if (position >= 0 && position < static_cast<int>(list.size())) {
            if (list[position]->IsActive()) {
                xDebug::Warning(0, SOURCE, __LINE__, "Can't delete active inventory item!");
                return;
            }
            list.erase(list.begin() + position);
            return;
        }
        position -= static_cast<int>(list.size());
    }
    xDebug::Warning(0, SOURCE, __LINE__, format("Can't delete inventory item #%1% - it's not found") % index);
}

void ZQInventory::ListItems() const {
    xConsole::eWriter out(xConsole::MODE_NORMAL);
    out << "----- inventory items -----" << xConsole::endl;
    int number = 0;
    // This listing counts from 1 whereas the editor page counts from 0, so the item shown here as
    // 4 is deleted with index 3.
    for (const Items& list : m_items)
        for (const auto& item : list) out << ++number << ". \"" << item->GetClassName() << "\"" << xConsole::endl;
    out << "---------------------------" << xConsole::endl;
}

void ZQInventory::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer.begb("effectorcash");
    m_accumulated.Save(writer);
    writer.endbl();
    writer.begb("allitems");
    auto store = [&](const InventoryItem& item) {
        writer.begb(item.GetClassName());
        item.Save(writer);
        writer.endbl();
    };
    // Items still waiting are written too, so saving before the spawn keeps them. The block does
    // not record which list an item came from; on loading, AddItem sorts them again by type, and
    // the order within each list is preserved.
    for (const auto& item : m_pending) store(*item);
    for (const Items& list : m_items)
        for (const auto& item : list) store(*item);
    writer.endbl();
}

// Loading only fills the pending list; nothing is applied or activated yet. An unknown class ends
// the handling of its own block, and the walk goes on with the next one.
void ZQInventory::LoadItems(xIo::xSdl::eReader& reader) {
    m_pending.clear();
    reader.Walk([&](xIo::xSdl::eReaderIterator& block) {
        if (!block.Named()) return;
        const std::string& name = block.Token();
        block.consumed = 1;
        // Items are kept under their class names: two of a class are two entries of the list.
        reader.ListItem();
        const string* registered = FindInventoryItemClass(name);
        if (!registered) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Inventory item \"" << name << "\" is not registered!\n"
                                                    << "Use REGISTER_INVENTORY_ITEM" << xConsole::endl;
            return;
        }
        std::unique_ptr<InventoryItem> item = InventoryItemFactory().Create(*registered);
        item->Load(reader);
        if (!item->IsRefused()) m_pending.push_back(std::move(item));
    });
    // Loaded items replace those already in the lists, for instance ones cloned from a definition.
    // If no item was accepted, the lists stay as they are.
    if (!m_pending.empty())
        for (Items& list : m_items) list.clear();
}

// The two blocks may come in either order, because m_statsLoaded is not read until the pending
// items are added.
void ZQInventory::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("effectorcash")) {
        m_accumulated.Load(it.reader);
        m_statsLoaded = true;
    } else if (cursor.Accept("allitems")) {
        LoadItems(it.reader);
    }
    xEntity::eExtender::LoadIt(it);
}

// Every instance gets its own clones, so changing one unit's items leaves the prototype alone. The
// clones go straight into the lists without being applied, since the copied total goes with them.
// Copying from itself must stop early, or clearing the lists would destroy the items to be copied.
void ZQInventory::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* p = dynamic_cast<const ZQInventory*>(prototype);
    if (!p || p == this) return;
    m_accumulated = p->m_accumulated;
    m_statsLoaded = p->m_statsLoaded;
    m_pending.clear();
    for (int l = 0; l < LISTS; ++l) {
        m_items[l].clear();
        for (const auto& item : p->m_items[l]) m_items[l].push_back(item->Clone());
    }
    for (const auto& item : p->m_pending) m_pending.push_back(item->Clone());
}

}  // namespace Game
