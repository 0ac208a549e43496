#pragma once
// A good that is a whole entity - a hero a guild recruits, a building the player orders: it names
// the entity's definition ("Entity"). The unit and building kinds derive from it; the delivering
// callbacks and the shop-wide lookups read the definition it names.
//
// Saved form: {entity_base <the base commodity's blocks>} {entity_raw <the name's own block>}.
#include <string>

#include "Game/EntityTrading/Commodities/Commodity.h"
#include "engine/entity/RawId.h"

namespace Game::Trading {

class CommodityEntity : public Commodity {
public:
    explicit CommodityEntity(xDda::eBrowseFunction entityValues);

    // The base's page, the cost, the entity (whose type follows it), the maximum count.
    void DDA_Handle() override;
    void Save(xIo::xSdl::eWriter& writer) const override;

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
};

}  // namespace Game::Trading
