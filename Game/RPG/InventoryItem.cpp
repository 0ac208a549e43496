/*
 * Keeps what inventory items share: an active flag, an owner and the statistics lent to the
 * owner's inventory, plus the lookup of item classes by name. Activate and Deactivate flip the
 * flag and call the class's hook, while SendStats turns the statistics into change events,
 * reversed on withdrawal. The base does not link the two, so a change of the flag sends no
 * statistics by itself. CopyFrom and Load write the flag directly and run no hook.
 */
#include "Game/RPG/InventoryItem.h"

#include <algorithm>
#include <cctype>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/core/Event.h"
#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

// The factory is built at the first call, so a registration can come before anything else has used
// it.
Utility::ObjectFactory<InventoryItem, string>& InventoryItemFactory() {
    static Utility::ObjectFactory<InventoryItem, string> factory;
    return factory;
}

// Compares without regard to case but answers with the registered spelling: "healthpotion" finds
// "HealthPotion". The length test must come first, since std::equal reads as many characters from
// savedName as name has.
const string* FindInventoryItemClass(const string& savedName) {
    for (const string& name : InventoryItemFactory().Names())
        if (name.size() == savedName.size() &&
            std::equal(name.begin(), name.end(), savedName.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }))
            return &name;
    return nullptr;
}

void InventoryItem::Activate() {
    if (m_active) return;
    // Set before the hook runs, so the hook sees the item as active and a nested Activate returns
    // at once.
    m_active = true;
    OnActivate();
}

void InventoryItem::Deactivate() {
    if (!m_active) return;
    m_active = false;
    OnDeactivate();
}

void InventoryItem::CopyFrom(const InventoryItem& other) {
    // Cleared without Deactivate, so OnDeactivate does not run and this item withdraws nothing
    // here.
    m_active = false;
    m_owner.Set(other.m_owner.Get());
    m_params = other.m_params;
}

void InventoryItem::CopyFromPrototypeKeepingActive(const InventoryItem& prototype) {
    // Read before CopyFrom, which clears the flag; putting it back afterwards runs no hook.
    const bool active = m_active;
    CopyFrom(prototype);
    m_active = active;
}

void InventoryItem::EditProperties(eEventable*) {
    if (xDda::SublevelBegin("EffectorParams")) {
        m_params.DDA_Handle(m_active ? GetOwnerInventory() : nullptr);
        xDda::SublevelEnd();
    }
    // The editor works on a copy: if it wrote m_active itself, Activate or Deactivate would find
    // the flag already changed and skip the hook.
    bool active = m_active;
    if (Utility::DDAParamBool("active", &active)) {
        Utility::DDAReadBool(&active);
        if (active) Activate();
        else Deactivate();
    }
}

bool InventoryItem::Describe(InventoryItemEntry& entry) const {
    const string name = GetItemName();
    const xEntity::eEntity* owner = m_owner.Get();
    if (name.empty() || !owner) return false;
    entry.description += "invent{" + name + "}entity{" + std::to_string(owner->ActorId()) + "}";
    return true;
}

ZQInventory* InventoryItem::GetOwnerInventory() const { return ZQInventory::FromEntity(m_owner.Get()); }

// Withdrawing undoes applying only while the statistics stay the same in between, as both read the
// current values. Strength 2 is sent as 2 and later as -2; a movement factor of 1.25 as 1.25 and
// later as 0.8, whose product is 1.
void InventoryItem::SendStats(bool withdraw) const {
    ZQInventory* inventory = GetOwnerInventory();
    if (!inventory) return;
    const StatBlock& v = m_params.Values();
    // A neutral value (0 added, a factor of 1) changes nothing and is not sent; nor is a factor of
    // 0, which could not be withdrawn.
    auto send = [&](int id, float value, bool factor, int kind = -1) {
        if (value == 0.0f || (factor && value == 1.0f)) return;
        const float sent = !withdraw ? value : factor ? 1.0f / value : -value;
        eEvent(id, new StatChangedEventData(sent, kind)).Send(inventory);
    };
    send(EffectorParams::EV_STRENGTH, v.strength, false);
    send(EffectorParams::EV_AGILITY, v.agility, false);
    send(EffectorParams::EV_INTELLECT, v.intellect, false);
    send(EffectorParams::EV_STAMINA, v.stamina, false);
    send(EffectorParams::EV_MAX_HEALTH, v.maxHealth, false);
    send(EffectorParams::EV_MAX_MANA, v.maxMana, false);
    send(EffectorParams::EV_MOVEMENT, v.movement, true);
    for (int k = 0; k < StatBlock::DAMAGE_KINDS; ++k) send(EffectorParams::EV_DPS, v.dps[k], false, k);
    for (int k = 0; k < StatBlock::DAMAGE_KINDS; ++k) send(EffectorParams::EV_DEFENCE, v.defence[k], false, k);
    send(EffectorParams::EV_FREQUENCY_FACTOR, v.frequencyFactor, true);
}

void InventoryItem::Save(xIo::xSdl::eWriter& writer) const {
    // Without an owner no entry is written, and Load then leaves the item's owner as it was.
    if (m_owner.Get()) Utility::StoreEntityId(writer, "owner", m_owner.Get());
    writer["active"] << m_active << xIo::xSdl::endl;
    writer.begb("effectorparams");
    m_params.Save(writer);
    writer.endbl();
    writer["editorname"] << m_editorName.str() << xIo::xSdl::endl;
}

void InventoryItem::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "owner") {
            item.consumed = 1;
            m_owner.Set(Utility::ReadEntityReference(reader));
        } else if (key == "active") {
            item.consumed = 1;
            // Only the flag is restored: calling Activate here would run the class's hook during
            // loading.
            reader >> m_active;
        } else if (key == "effectorparams") {
            item.consumed = 1;
            m_params.Load(reader);
        } else if (key == "editorname") {
            item.consumed = 1;
            reader >> m_editorName;
        }
    });
}

}  // namespace Game
