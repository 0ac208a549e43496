/*
 * Puts an enchant's perk on its target and takes it off again, and copies, edits, saves and loads
 * the enchant. Activate and Deactivate both run Apply, where m_type picks the target: the weapon
 * in the owner's inventory, the owner's role-playing module, or nothing. The price, name and perk
 * keys go through helpers shared with other priced items, so only the type key is handled here.
 */
#include "Game/InventoryItems/Enchant.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Fighting/Weapon.h"
#include "Game/InventoryItems/PricedPerkItem.h"
#include "Game/InventoryItems/PurchaseKinds.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/core/Debug.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* ENCHANT_SOURCE = "AI/Purchaser/Purchases/Enchant/Enchant";

}  // namespace

void Enchant::Activate() { Apply(true); }

void Enchant::Deactivate() { Apply(false); }

void Enchant::Apply(bool on) {
    switch (m_type) {
    case TYPE_HELP:
    case TYPE_BUFF: return;
    case TYPE_ATTACK: {
        const ZQInventory* inventory = GetOwnerInventory();
        // The weapon is looked up at each call, so Deactivate must run while the weapon that got
        // the perk is still held and before m_perk changes. No inventory or no weapon is a quiet
        // no-op, unlike the missing module below.
        auto* weapon = inventory ? dynamic_cast<Weapon*>(inventory->GetWeapon()) : nullptr;
        if (!weapon) return;
        if (on) weapon->AddEnchant(m_perk);
        else weapon->RemoveEnchant(m_perk);
        return;
    }
    case TYPE_STATIC: {
        RPGModule* module = RPGModule::Find(GetOwner());
        if (!module) {
            ReportMissingExtenderText(GetOwner(), "RPG/RPGModule", 157, MissingExtenderText("RPGModule"));
            return;
        }
        if (on) module->AddPerk(m_perk);
        else module->RemovePerk(m_perk);
        return;
    }
    // A new enchant has type -1 and ends up here until a type is set.
    default: xDebug::Error(ENCHANT_SOURCE, on ? 92 : 134, "Udefined type <EnchantType>.");
    }
}

void Enchant::CopyFrom(const InventoryItem& other) {
    InventoryItem::CopyFrom(other);
    // Another kind of item passes on only its base values. The refusal is copied too, so a copy of
    // a refused enchant stays refused.
    if (const auto* enchant = dynamic_cast<const Enchant*>(&other)) {
        m_price = enchant->m_price;
        m_name = enchant->m_name;
        m_perk = enchant->m_perk;
        m_type = enchant->m_type;
        m_refused = enchant->m_refused;
    }
}

void Enchant::EditProperties(eEventable*) {
    string name = m_name.str();
    if (Utility::DDAParamString("name", &name)) {
        Utility::DDAReadString(&name);
        m_name = eTag(name);
    }
    string perk = m_perk.str();
    if (Utility::DDAParamString("perk", &perk)) {
        Utility::DDAReadString(&perk);
        m_perk = eTag(perk);
    }
}

bool Enchant::Describe(InventoryItemEntry& entry) const { return DescribePricedPerkItem(*this, entry, m_name, 13); }

void Enchant::Save(xIo::xSdl::eWriter& writer) const {
    SavePricedPerkItem(writer, *this, m_price, m_name, m_perk);
    // Only the table's kinds have a name: an enchant of another type is written without one.
    if (m_type >= 0 && m_type < AI::PT_COUNT) writer["type"] << string(kPurchaseKindNames[static_cast<std::size_t>(m_type)]) << xIo::xSdl::endl;
}

void Enchant::Load(xIo::xSdl::eReader& reader) {
    string unknownType;
    // Clears the refusal of an earlier load. A block without a type key keeps the old m_type and
    // is accepted.
    m_refused = false;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        item.consumed = 1;
        if (key == "type") {
            unknownType = reader.GetString();
            m_type = PurchaseKindFromName(unknownType);
            m_refused = m_type < 0;
        } else if (!LoadPricedPerkItemKey(reader, key, *this, m_price, m_name, m_perk)) {
            item.consumed = 0;
        }
    });
    // Reported after the walk because the keys come in any order and the name may follow the type.
    if (m_refused)
        xDebug::Error(ENCHANT_SOURCE, __LINE__,
                      "Enchant \"" + m_name.str() + "\" of " + xIo::xRepository::DiskName(reader.ResourceName()) +
                          " has the unknown type \"" + unknownType + "\": refused");
}

}  // namespace Game
