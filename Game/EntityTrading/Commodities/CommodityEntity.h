#pragma once
// A good that is a whole entity - a hero a guild recruits, a building the player orders: it names
// the entity's definition ("Entity"). The unit and building kinds derive from it; the delivering
// callbacks and the shop-wide lookups read the definition it names.
//
// Its "Max count" limits how many entities of the type the selling guild may hold (a
// GuildEntitiesPrerequsity of the type, counting members and the recruits still on order; -1 sets
// no limit): the commodity is available while the guild stays below it and it is enabled.
//
// Saved form: {entity_base <the base commodity's blocks>} {entity_raw <the name's own block>}.
#include <string>

#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/GuildEntitiesPrerequsity.h"
#include "engine/entity/RawId.h"

namespace Game::Trading {

class CommodityEntity : public Commodity {
public:
    explicit CommodityEntity(xDda::eBrowseFunction entityValues);

    // The base's page, the cost, the entity (whose type follows it), the maximum count.
    void DDA_Handle() override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    // The guild limit for the seller (the guild), then enabled.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const override;

    // The line of the guild limit: the max count, met while the seller's guild stays below it.
    void GetMaxCountData(bool forCurrentPlayer, const xEntity::eEntity* seller, PrerequsityData& entry) const;
    // The limit on the entity type in the selling guild, as the commodity stands now.
    const GuildEntitiesPrerequsity& GetGuildLimit() const;

    const std::string& GetEntityName() const { return m_entityName.Get(); }
    const xEntity::xRaw::eId& GetEntityType() const { return m_entityType; }
    // Names another definition (an edit of the "Entity" parameter).
    void SetEntityName(const std::string& name);
    CommodityParam<string>& EntityNameParam() { return m_entityName; }

    // The entity type was set to a new one (the building kind adjusts to it).
    virtual void OnEntityChanged(const xEntity::xRaw::eId&) {}

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    CommodityParam<string> m_entityName;
    xEntity::xRaw::eId m_entityType;
    // Follows the entity type and the max count whenever it is asked for.
    mutable GuildEntitiesPrerequsity m_guildLimit;
};

}  // namespace Game::Trading
