/*
 * Ties a perk to an item: activating the artefact adds the perk to its owner's role-playing module
 * and deactivating removes it. Name and perk come from a table record or a saved block, and the
 * price is set apart from them.
 */
#include "Game/InventoryItems/Artefact.h"

#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/PricedPerkItem.h"
#include "Game/RPG/RPGModule.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

std::unique_ptr<Artefact> Artefact::FromRecord(const ArtefactRecord* record) {
    auto artefact = std::make_unique<Artefact>();
    if (record) {
        artefact->m_name = record->name;
        artefact->m_perk = record->perk;
    }
    return artefact;
}

// An artefact not yet carried by anybody has nobody to give its perk to.
void Artefact::Activate() {
    if (GetOwner()) GetRPGModule(GetOwner())->AddPerk(m_perk);
}

void Artefact::Deactivate() {
    if (GetOwner()) GetRPGModule(GetOwner())->RemovePerk(m_perk);
}

bool Artefact::Describe(InventoryItemEntry& entry) const { return DescribePricedPerkItem(*this, entry, m_name, 14); }

void Artefact::CopyArtefact(const Artefact& other) {
    // The qualified call is needed: a plain CopyFrom would come back here through the override
    // without end.
    InventoryItem::CopyFrom(other);
    m_price = other.m_price;
    m_name = other.m_name;
    m_perk = other.m_perk;
}

void Artefact::CopyFrom(const InventoryItem& other) {
    if (const auto* artefact = dynamic_cast<const Artefact*>(&other)) CopyArtefact(*artefact);
    else InventoryItem::CopyFrom(other);
}

void Artefact::Save(xIo::xSdl::eWriter& writer) const { SavePricedPerkItem(writer, *this, m_price, m_name, m_perk); }

void Artefact::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        // A key the helper does not take stays unconsumed.
        if (item.Named() && LoadPricedPerkItemKey(reader, item.Token(), *this, m_price, m_name, m_perk)) item.consumed = 1;
    });
}

}  // namespace Game
