#pragma once
// The commodity kind of the upgrade of a unit into a stronger type: a unit of "Base entity"
// becomes one of "Target entity" (both from the definitions only, never saved). A guild sells the
// upgrade while it is enabled and the guild could recruit the target type itself
// (CanRecruitUnitType).
//
// Its price is the target's recruiting price (GetCommodityPrice) scaled, for an upgrading unit
// with a level L, by zqUpgradeCostCoefficient_1 and by (L - 1) x zqUpgradeCostCoefficient_2 + 1:
// half the recruiting price at level 1, one and a half times at level 5. The upgrading unit is
// the one the last offer search (GetUnitUpgradeOffers) or purchase linked.
//
// Saved form (the older flat form with the base commodity's blocks at the top level still reads):
//     {commodity_base <the base commodity's blocks>}
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::Trading {

class CommodityUnitUpgrade : public Commodity, public eEventable, public PooledCommodity<CommodityUnitUpgrade, 6> {
public:
    static constexpr int KIND = CT_UNIT_UPGRADE;

    CommodityUnitUpgrade();
    string DDA_Name() const override { return "commodity_unit_upgrade"; }
    int GetKind() const override { return KIND; }
    // "Base entity", "Target entity", then the base's page.
    void DDA_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    void GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity* buyer) const override;
    // Enabled, and the seller could recruit the target type.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const override;
    // Appends the upgrade guild's line (met while a guild that offers the upgrade to the upgrading
    // unit could recruit the target type) and the price for the upgrading unit.
    void GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    const string& GetBaseEntity() const { return m_baseEntity.Get(); }
    const string& GetTargetEntity() const { return m_targetEntity.Get(); }
    void SetBaseEntity(const string& type) { m_baseEntity.Set(type); }
    void SetTargetEntity(const string& type) { m_targetEntity.Set(type); }
    xEntity::eEntity* GetUpgradingUnit() const { return m_upgradingUnit.Get(); }
    // Links the unit whose level the price follows (an offer search links every upgrade it sees).
    void SetUpgradingUnit(xEntity::eEntity* unit) const { m_upgradingUnit = unit; }

    static CommodityUnitUpgrade* Cast(Commodity* commodity) { return CommodityCast<CommodityUnitUpgrade>(commodity); }
    static const CommodityUnitUpgrade* Cast(const Commodity* commodity) { return CommodityCast<CommodityUnitUpgrade>(commodity); }

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    CommodityParam<string> m_baseEntity{"Base entity", string(), &Utility::GetRawUnits};
    CommodityParam<string> m_targetEntity{"Target entity", string(), &Utility::GetRawUnits};
    mutable eSoftLink<xEntity::eEntity> m_upgradingUnit;
};

}  // namespace Game::Trading
