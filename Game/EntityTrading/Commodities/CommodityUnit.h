#pragma once
// The commodity kind of a hero a guild recruits: an entity commodity naming the unit definition
// to spawn (RecruitHeroOrderCallback delivers it), limited by its "Max count" in the guild. Its
// page is the entity commodity's, then the production time. The interface shows two lines beside
// it: the price and the guild limit.
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "Game/Utility/BrowseLists.h"

namespace Game::Trading {

class CommodityUnit : public CommodityEntity, public PooledCommodity<CommodityUnit, 24> {
public:
    static constexpr int KIND = CT_UNIT;
    CommodityUnit() : CommodityEntity(&Utility::GetRawUnits) {}
    string DDA_Name() const override { return "commodity_unit"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CommodityEntity::DDA_Handle();
        ProductionTimePage();
    }
    // Exactly two lines, whatever the list held: the price for the current player's kingdom when
    // asked for him (AddPriceEntry without entity), then the guild limit at the seller.
    void GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const override;
    static CommodityUnit* Cast(Commodity* commodity) { return CommodityCast<CommodityUnit>(commodity); }
    static const CommodityUnit* Cast(const Commodity* commodity) { return CommodityCast<CommodityUnit>(commodity); }
};

}  // namespace Game::Trading
