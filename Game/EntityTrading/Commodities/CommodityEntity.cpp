/*
 * Binds a commodity to an entity definition. The name parameter is what gets edited and saved,
 * while the entity type is rebuilt from it after a page pass, a rename or a load. The guild limit
 * is refilled from the type and the max count at each query, so it needs no upkeep when either
 * changes. Availability and the max-count line both ask that same limit.
 */
#include "Game/EntityTrading/Commodities/CommodityEntity.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

CommodityEntity::CommodityEntity(xDda::eBrowseFunction entityValues) : m_entityName("Entity", string(), entityValues) {}

void CommodityEntity::DDA_Handle() {
    Commodity::DDA_Handle();
    CostPage();
    m_entityName.DDA_Handle();
    m_entityType = xEntity::xRaw::eId(m_entityName.Get());
    // The type is already refreshed here, so an override of the hook may read GetEntityType().
    if (m_entityName.IsSet()) OnEntityChanged(m_entityType);
    MaxCountPage();
}

// Returns a reference to one mutable member, which the next call refills.
const GuildEntitiesPrerequsity& CommodityEntity::GetGuildLimit() const {
    m_guildLimit.raw = m_entityType.Text();
    m_guildLimit.maxCount = static_cast<float>(GetMaxCount());
    return m_guildLimit;
}

bool CommodityEntity::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const {
    return GetGuildLimit().Check(forCurrentPlayer, seller) && IsEnabled();
}

void CommodityEntity::GetMaxCountData(bool forCurrentPlayer, const xEntity::eEntity* seller, PrerequsityData& entry) const {
    entry.type = PT_MAX_COUNT;
    entry.value = static_cast<float>(GetMaxCount());
    entry.satisfied = GetGuildLimit().Check(forCurrentPlayer, seller);
}

// Unlike an edit on the page, this does not call OnEntityChanged.
void CommodityEntity::SetEntityName(const std::string& name) {
    m_entityName.Set(name);
    m_entityType = xEntity::xRaw::eId(name);
}

void CommodityEntity::Save(xIo::xSdl::eWriter& writer) const {
    SaveBaseBlock(writer, "entity_base");
    SaveBlock(writer, "entity_raw", m_entityName);
}

bool CommodityEntity::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "entity_base") {
        LoadBaseBlock(reader);
        return true;
    }
    if (key == "entity_raw") {
        m_entityName.Load(reader);
        m_entityType = xEntity::xRaw::eId(m_entityName.Get());
        return true;
    }
    // The base keys stand inside "entity_base" only.
    return key == "cost" || key == "production_time" || key == "max_count" || key == "is_enabled" || key == "id";
}

}  // namespace Game::Trading
