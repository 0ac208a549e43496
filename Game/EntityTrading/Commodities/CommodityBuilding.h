#pragma once
// The commodity kind of a building the player orders: an entity commodity naming the definition to spawn. So far its
// kind, its name, its page (the entity commodity's, then the production time) and the highest level
// the buildings of the type may reach ("Max upgrade", saved under "max_upgrade" when set).
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "Game/Utility/BrowseLists.h"

namespace Game::Trading {

class CommodityBuilding : public CommodityEntity, public PooledCommodity<CommodityBuilding, 24> {
public:
    static constexpr int KIND = CT_BUILDING;
    CommodityBuilding() : CommodityEntity(&Utility::GetRawBuildings) {}
    string DDA_Name() const override { return "commodity_building"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CommodityEntity::DDA_Handle();
        ProductionTimePage();
        m_maxUpgrade.DDA_Handle();
    }
    void Save(xIo::xSdl::eWriter& writer) const override;
    int GetMaxUpgrade() const { return m_maxUpgrade.Get(); }
    CommodityParam<int>& MaxUpgradeParam() { return m_maxUpgrade; }
    static CommodityBuilding* Cast(Commodity* commodity) { return CommodityCast<CommodityBuilding>(commodity); }
    static const CommodityBuilding* Cast(const Commodity* commodity) { return CommodityCast<CommodityBuilding>(commodity); }

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    CommodityParam<int> m_maxUpgrade{"Max upgrade", 3};
};

}  // namespace Game::Trading
