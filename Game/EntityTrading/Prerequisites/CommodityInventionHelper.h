#pragma once
// A good that waits for an invention: allowed while the invention is made for the selling
// building's kingdom (an empty name waits for nothing). AllInventionCommoditiesEnabled tells
// whether every shop offer of the invention (at most four are looked at) is enabled, so an item
// that needs an invention is enabled only while the invention may be researched. Saved as
// {invention_name {value "strong_ale"}}.
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/EntityTrading/Prerequisites/CommodityParamHelper.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class CommodityInventionHelper : public CommodityParamHelper<string> {
public:
    static constexpr const char* KEY = "invention_name";
    CommodityInventionHelper();
    virtual ~CommodityInventionHelper() = default;

    const eTag& GetInvention() const { return m_invention; }
    void SetInventionName(const string& name);
    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    void GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const;
    bool AllInventionCommoditiesEnabled() const;

protected:
    void Loaded() override { m_invention = eTag(Param().Get()); }

private:
    eTag m_invention;
};

}  // namespace Game::Trading
