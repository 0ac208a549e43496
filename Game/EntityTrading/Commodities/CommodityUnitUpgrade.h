#pragma once
// The commodity kind of the upgrade of a unit into a stronger type. So far its kind, its name, the unit type it upgrades
// ("Base entity") and the type it makes ("Target entity"), and the shared parameters on its page (cost and production time,
// then the base's). The two types come from the definitions only; they are not saved.
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/Utility/BrowseLists.h"

namespace Game::Trading {

class CommodityUnitUpgrade : public Commodity {
public:
    static constexpr int KIND = CT_UNIT_UPGRADE;
    string DDA_Name() const override { return "commodity_unit_upgrade"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        m_baseEntity.DDA_Handle();
        m_targetEntity.DDA_Handle();
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityUnitUpgrade* Cast(Commodity* commodity) { return CommodityCast<CommodityUnitUpgrade>(commodity); }
    static const CommodityUnitUpgrade* Cast(const Commodity* commodity) { return CommodityCast<CommodityUnitUpgrade>(commodity); }

    const string& GetBaseEntity() const { return m_baseEntity.Get(); }
    const string& GetTargetEntity() const { return m_targetEntity.Get(); }
    void SetBaseEntity(const string& type) { m_baseEntity.Set(type); }
    void SetTargetEntity(const string& type) { m_targetEntity.Set(type); }

private:
    CommodityParam<string> m_baseEntity{"Base entity", string(), &Utility::GetRawUnits};
    CommodityParam<string> m_targetEntity{"Target entity", string(), &Utility::GetRawUnits};
};

}  // namespace Game::Trading
