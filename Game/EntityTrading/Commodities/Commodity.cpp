/*
 * Supplies the default behaviour of a good for sale and the storage of its five parameters.
 * Loading offers each key to the derived kind first and to the base second, while the price text
 * and the price line both go through the virtual GetPrice and so follow a kind's own pricing. The
 * order hooks do nothing here. Setters also mark a parameter as set when the change counts as a
 * mission edit, which decides whether its value is saved.
 */
#include "Game/EntityTrading/Commodities/Commodity.h"

#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/core/ToString.h"
#include "engine/dda/Context.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

Commodity::Commodity()
    : m_id(""), m_cost("Cost"), m_productionTime("Production time", 0.0f), m_maxCount("Max count", -1),
      m_enabled("enabled", true) {}

Commodity::~Commodity() = default;

void Commodity::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (IsStoredPageRequest()) m_enabled.DDA_Handle();
}

string Commodity::DDA_Export() const {
    TreasureKeeper price;
    // With a default kingdom and no buyer, a kind that prices by what the buyer owns exports its
    // price for that empty descriptor.
    GetPrice(price, KingdomDescriptor(), nullptr);
    return price.IsEnabled(TreasureKeeper::MONEY) ? ToString(price.Get(TreasureKeeper::MONEY)) : string("0");
}

void Commodity::OnOrderProgress(xEntity::eEntity*, float) {}
float Commodity::GetProductionTime() const { return m_productionTime.Get(); }

void Commodity::GetPrice(TreasureKeeper& price, const KingdomDescriptor&, const xEntity::eEntity*) const {
    price = m_cost.Get();
}

bool Commodity::IsAvailable(bool, const xEntity::eEntity*) const { return IsEnabled(); }
void Commodity::GetPrerequisites(bool, PrerequisiteInfoList&, const xEntity::eEntity*) const {}

void Commodity::AddPriceEntry(bool forCurrentPlayer, PrerequsityData& entry, const xEntity::eEntity* entity) const {
    entry.type = PT_PRICE;
    KingdomDescriptor kingdom;
    // The entity's kingdom wins over the flag. The early return below leaves value and satisfied
    // as the caller had them.
    if (entity) EntityKingdom(entity, kingdom);
    else if (forCurrentPlayer) kingdom = GetCurrentPlayerKingdom();
    else return;
    TreasureKeeper price;
    GetPrice(price, kingdom, entity);
    entry.value = price.IsEnabled(TreasureKeeper::MONEY) ? price.Get(TreasureKeeper::MONEY) : 0.0f;
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* buyer = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    // Equality is enough: a price of 300 is met by 300 gold and not by 299. A kingdom that is not
    // found never meets the price, not even one of 0.
    entry.satisfied = buyer && buyer->Get(TreasureKeeper::MONEY) >= entry.value;
}
void Commodity::OnOrderActivated(xEntity::eEntity*, xEntity::eEntity*) {}
void Commodity::OnOrderStarted(xEntity::eEntity*, xEntity::eEntity*) {}

void Commodity::SetId(eTag id) {
    // Compared before Set, since afterwards the old tag is gone and the two would always match.
    const bool changed = !(id == m_id.Get());
    m_id.Set(id);
    if (IsMissionEdit(changed)) m_id.MarkSet();
}

void Commodity::SetEnabled(bool enabled) {
    const bool changed = enabled != m_enabled.Get();
    m_enabled.Set(enabled);
    if (IsMissionEdit(changed)) m_enabled.MarkSet();
}

void Commodity::SaveBase(xIo::xSdl::eWriter& writer) const {
    SaveBlock(writer, "cost", m_cost);
    SaveBlock(writer, "production_time", m_productionTime);
    SaveBlock(writer, "max_count", m_maxCount);
    SaveBlock(writer, "is_enabled", m_enabled);
    SaveBlock(writer, "id", m_id);
}

// The nested form is read back with LoadBaseBlock, called by the kind that owns the key.
void Commodity::SaveBaseBlock(xIo::xSdl::eWriter& writer, const char* key) const {
    writer.begb(key);
    SaveBase(writer);
    writer.endbl();
}

// False means that nothing was read from the block, so the caller may try the key elsewhere or
// pass over it.
bool Commodity::LoadBaseKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "cost") m_cost.Load(reader);
    else if (key == "production_time") m_productionTime.Load(reader);
    else if (key == "max_count") m_maxCount.Load(reader);
    else if (key == "is_enabled") m_enabled.Load(reader);
    else if (key == "id") m_id.Load(reader);
    else return false;
    return true;
}

void Commodity::Save(xIo::xSdl::eWriter& writer) const { SaveBase(writer); }

void Commodity::LoadBaseBlock(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) { LoadBaseKey(key, reader); });
}

void Commodity::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        // The kind comes first, so a key it claims never reaches the base parameter of the same
        // name.
        if (!LoadKey(key, reader)) LoadBaseKey(key, reader);
    });
}

}  // namespace Game::Trading
